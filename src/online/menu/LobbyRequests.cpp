/*
 * Both requests share one helper, which looks up the session first, so a missing session ends in
 * an error log before the overlay or the send is reached.
 */
#include "online/menu/LobbyRequests.h"

#include <string>

#include "net/session/SFS.h"
#include "net/webapi/ServerManager.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara::LobbyRequests {
namespace {

void SendWithOverlay(const char* command) {
    SFSManager* lobby = SFS::Ludara.Get();
    if (lobby == nullptr) {
        Platform::Log::Error(Platform::Log::TaggedLine("LobbyRequests", std::string("no game-zone session for ") + command));
        return;
    }
    ServerManager::instance().ShowWaitingAnim("");
    lobby->Send(command);
}

} // namespace

void PlayRankedRequest() { SendWithOverlay(kPlayRanked); }
void CreatePrivateRequest() { SendWithOverlay(kCreatePrivate); }

} // namespace Tavo::Ludara::LobbyRequests
