/*
 * Tops up waiting rooms with bots after a delay. Watch starts one timer per room and notes it in
 * waiting_; when it fires, Fill clears the note, checks the room afresh, takes accounts from the
 * roster and hands each new bot user to the lobby's seat function. seated_ ties those users to
 * their accounts, so that no account sits twice. Serve has to come first, as Short is false
 * without the lobby's functions and Watch then does nothing.
 */
#include "server/game/bots/BotSeating.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "server/accounts/GameEconomy.h"
#include "server/game/Zone.h"

namespace Tavo::Ludara::Server {

BotSeating::BotSeating(std::chrono::milliseconds wait, BotRoster& roster, LobbyTimer& timer)
    : wait_(wait), roster_(roster), timer_(timer) {}

void BotSeating::Serve(Rooms rooms) { rooms_ = std::move(rooms); }

void BotSeating::Watch(Zone& zone, int roomId) {
    if (wait_.count() <= 0 || waiting_.contains(roomId) || !Short(zone, roomId)) return;
    waiting_.insert(roomId);
    timer_.After(zone, wait_, [this, &zone, roomId] { Fill(zone, roomId); });
}

bool BotSeating::IsBot(const Wire::User& user) { return user.vars.GetBool("bot").value_or(false); }

int BotSeating::PeopleIn(const Wire::Room& room) {
    return static_cast<int>(std::count_if(room.users.begin(), room.users.end(),
                                          [](const Wire::User& user) { return !IsBot(user); }));
}

bool BotSeating::Short(Zone& zone, int roomId) const {
    if (!rooms_.waiting || !rooms_.waiting(roomId)) return false;
    const std::optional<Wire::Room> room = zone.FindRoom(roomId);
    return room && PeopleIn(*room) > 0 && static_cast<int>(room->users.size()) < rooms_.minPlayers;
}

void BotSeating::Fill(Zone& zone, int roomId) {
    // Cleared before the first return, or the room could not be watched again.
    waiting_.erase(roomId);
    // People may have filled it, left it, or it may have started meanwhile.
    if (!Short(zone, roomId)) return;
    // With minPlayers 3 and one person waiting, two are missing; bots already seated count as
    // users here.
    const int missing = rooms_.minPlayers - static_cast<int>(zone.FindRoom(roomId)->users.size());
    std::set<std::int64_t> busy = Busy(zone);
    for (const BotAccount& account : roster_.Take(missing, busy)) {
        // Each seating changes the room, so it is asked again before the next bot enters the zone.
        if (!Short(zone, roomId)) break;
        if (!busy.insert(account.accountId).second) continue;  // a roster must not hand one out twice
        const std::optional<int> userId = zone.AddBotUser(account.nickname, VariablesOf(account));
        if (!userId) {
            Platform::Log::Error("[BotSeating] the bot \"" + account.nickname + "\" has a name already in the zone");
            continue;
        }
        seated_[*userId] = account.accountId;
        rooms_.seat(zone, *userId, roomId);
    }
    // A roster that ran short: the room waits its time again.
    Watch(zone, roomId);
}

std::set<std::int64_t> BotSeating::Busy(Zone& zone) {
    // Bots that left the zone are dropped first, which frees their accounts to be seated again.
    std::erase_if(seated_, [&zone](const auto& entry) { return zone.FindUser(entry.first) == nullptr; });
    std::set<std::int64_t> busy;
    for (const auto& [userId, accountId] : seated_) busy.insert(accountId);
    return busy;
}

Wire::Object BotSeating::VariablesOf(const BotAccount& account) {
    // The same variables as a person's login sets, and the flag; a bot holds no energy.
    return Wire::Object{{"idTavo", account.accountId + GameEconomy::kTavoIdOffset},
                        {"id", account.accountId},
                        {"level", account.level},
                        {"patente", account.patente},
                        {"coins", 0},
                        {"avatar", account.avatar},
                        {"bot", true}};
}

} // namespace Tavo::Ludara::Server
