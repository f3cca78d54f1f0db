/*
 * Forwards a match room's messages and delays to the zone and the timer, which it only borrows:
 * both must outlive it.
 */
#include "server/game/lobby/RoomMatchHost.h"

#include "server/game/Zone.h"

namespace Tavo::Ludara::Server {

void RoomMatchHost::Send(int userId, const std::string& cmd, const Wire::Object& params) {
    zone_.SendExtension(userId, cmd, roomId_, params);
}

void RoomMatchHost::After(std::chrono::milliseconds delay, std::function<void()> work) {
    timer_.After(zone_, delay, std::move(work));
}

} // namespace Tavo::Ludara::Server
