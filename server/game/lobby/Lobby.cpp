/*
 * Groups the zone's users into rooms and runs each room from its opening to the end of its match.
 * Requests and the zone's enter and leave hooks arrive through the handlers that Equip installs.
 * Ranked rooms start by a countdown that follows their user count, private ones when their owner
 * says so; both go through StartMatch, which takes the payment and opens a MatchRoom. Seat, Leave
 * and CloseRoom keep roomOfUser_ in step with rooms_ and the zone. A user who drops out of a
 * started room keeps a seat there for a limited time, and MatchOver has the room closed.
 */
#include "server/game/lobby/Lobby.h"

#include <algorithm>
#include <random>
#include <set>

#include "platform/core/Log.h"
#include "server/game/Zone.h"

namespace Tavo::Ludara::Server {

namespace {

constexpr const char* kRankedPrefix = "R_";
constexpr const char* kPrivatePrefix = "P_";
// The commands a match room's users send; the referee judges them.
constexpr const char* kMatchCommands[] = {"h", "g", "rc", "sht", "shc", "cq", "cc", "ag", "ty"};

std::int64_t VarOf(const Wire::User& user, const char* name) { return user.vars.GetLong(name).value_or(0); }

// The smallest colour number no one in the room holds.
int FreeColour(const Wire::Room& room) {
    // With colours 0 and 2 held the search below stops at 1, and with none held at 0.
    std::set<int> held;
    for (const Wire::User& user : room.users) {
        if (const auto colour = user.vars.GetInt("color")) held.insert(*colour);
    }
    int colour = 0;
    while (held.contains(colour)) ++colour;
    return colour;
}

// Takes a snapshot of the user's variables for the match; later changes to them do not reach the
// seat. Missing numbers become 0, except level and patente, which start at 1.
MatchSeat SeatOf(const Wire::User& user) {
    MatchSeat seat;
    seat.tavoId = static_cast<int>(VarOf(user, "idTavo"));
    seat.accountId = VarOf(user, "id");
    seat.name = user.name;
    seat.avatar = user.vars.GetString("avatar").value_or("");
    seat.color = user.vars.GetInt("color").value_or(0);
    seat.level = user.vars.GetInt("level").value_or(1);
    seat.patente = user.vars.GetInt("patente").value_or(1);
    seat.bot = BotSeating::IsBot(user);
    return seat;
}

} // namespace

Lobby::Lobby(LobbyOptions options, MatchWallet& wallet, LobbyTimer& timer, LobbyMatches matches)
    : options_(options), wallet_(wallet), timer_(timer), matches_(std::move(matches)) {}

void Lobby::Equip(ZoneConfig& zone) {
    // Turns a member function into a zone handler. The handlers hold a bare pointer to this lobby,
    // so it must outlive the zone's use of them.
    const auto bind = [this](void (Lobby::*handler)(Zone&, const ExtensionRequest&)) {
        return [this, handler](Zone& z, const ExtensionRequest& request) { (this->*handler)(z, request); };
    };
    zone.extension["playRanked"] = bind(&Lobby::PlayRanked);
    zone.extension["createPrivate"] = bind(&Lobby::CreatePrivate);
    zone.extension["joinPrivate"] = bind(&Lobby::JoinPrivate);
    zone.extension["exitRoom"] = bind(&Lobby::ExitRoom);
    zone.extension["abandon"] = bind(&Lobby::Abandon);
    zone.extension["acceptReconnect"] = bind(&Lobby::AcceptReconnect);
    zone.extension["declineReconnect"] = bind(&Lobby::DeclineReconnect);
    zone.userEntered = [this](Zone& z, int userId) { OfferReconnect(z, userId); };
    // The hook has to run while the zone still knows the user, because KeepSeatAndLeave reads the
    // name and variables through FindUser.
    zone.userLeaving = [this](Zone& z, int userId) { KeepSeatAndLeave(z, userId); };
}

// Until this is called bots_ is null and rooms wait for people alone. The functions handed over
// keep a pointer to this lobby, and minPlayers is copied at this moment.
void Lobby::SeatBotsWith(BotSeating& bots) {
    bots_ = &bots;
    bots.Serve({options_.minPlayers,
                [this](int roomId) {
                    // Looked up with find, as a bot wait can end after its room has closed; a
                    // closed room counts as not waiting.
                    const auto room = rooms_.find(roomId);
                    return room != rooms_.end() && room->second.ranked && !room->second.started;
                },
                [this](Zone& zone, int userId, int roomId) {
                    // Bots skip MayJoin, so the wallet is not asked about them.
                    Seat(zone, userId, roomId);
                    UpdateCountdown(zone, roomId);
                }});
}

void Lobby::PlayRanked(Zone& zone, const ExtensionRequest& request) {
    if (!MayJoin(zone, request)) return;
    // The fullest open room fills first, so that matches start soon; the oldest of equals.
    std::optional<int> chosen;
    int chosenCount = 0;
    for (const auto& [id, room] : rooms_) {
        const int count = UserCount(zone, id);
        if (!room.ranked || room.started || count >= options_.maxPlayers) continue;
        // Only a strictly higher count replaces the choice: of rooms with 2, 4 and 4 users the
        // first with 4 is taken. Testing chosen as well lets a room be picked whose count is 0.
        if (!chosen || count > chosenCount) {
            chosen = id;
            chosenCount = count;
        }
    }
    const int roomId = chosen ? *chosen : OpenRoom(zone, kRankedPrefix + std::to_string(nextRankedNumber_++), true, 0);
    Seat(zone, request.userId, roomId);
    // When UpdateCountdown returns true it has already told the whole room, the newcomer included.
    // Otherwise a running countdown is sent to the newcomer alone. The order of the test matters:
    // a change can start the match and even close the room, and then rooms_.at would throw.
    if (!UpdateCountdown(zone, roomId) && rooms_.at(roomId).countdown >= 0) SendCountdown(zone, roomId, request.userId);
    if (bots_) bots_->Watch(zone, roomId);
}

void Lobby::CreatePrivate(Zone& zone, const ExtensionRequest& request) {
    if (!MayJoin(zone, request)) return;
    // The owner is remembered by idTavo, not by the zone's user id; FromOwnerBeforeStart and
    // AfterLeave compare against the same variable.
    const std::int64_t owner = VarOf(*zone.FindUser(request.userId), "idTavo");
    Seat(zone, request.userId, OpenRoom(zone, kPrivatePrefix + std::to_string(nextPrivateNumber_++), false, owner));
}

void Lobby::JoinPrivate(Zone& zone, const ExtensionRequest& request) {
    const std::optional<std::string> name = request.params.GetString("r");
    const std::optional<int> roomId = name ? FindRoomNamed(*name) : std::nullopt;
    if (!roomId || rooms_.at(*roomId).ranked) return Ignore(zone, request, "no such private room");
    if (rooms_.at(*roomId).started) return Ignore(zone, request, "its match has started");
    if (UserCount(zone, *roomId) >= options_.maxPlayers) return Ignore(zone, request, "the room is full");
    // Asked last because it may send the user an error; the refusals above are only logged.
    if (!MayJoin(zone, request)) return;
    Seat(zone, request.userId, *roomId);
}

void Lobby::ExitRoom(Zone& zone, const ExtensionRequest& request) {
    if (RoomOf(request.userId) == nullptr) return Ignore(zone, request, "it is in no room");
    // Comes before Leave, which erases the roomOfUser_ entry read here and may close the room
    // along with its match. In a room that runs no match it does nothing.
    GiveUpMatchSeat(roomOfUser_.at(request.userId), static_cast<int>(VarOf(*zone.FindUser(request.userId), "idTavo")));
    Leave(zone, request.userId);
}

void Lobby::Abandon(Zone& zone, const ExtensionRequest& request) {
    const WaitingRoom* room = RoomOf(request.userId);
    // Unlike ExitRoom, this refuses a user whose room is still waiting.
    if (room == nullptr || !room->started) return Ignore(zone, request, "it is in no running match");
    GiveUpMatchSeat(roomOfUser_.at(request.userId), static_cast<int>(VarOf(*zone.FindUser(request.userId), "idTavo")));
    Leave(zone, request.userId);
}

void Lobby::Start(Zone& zone, const ExtensionRequest& request) {
    const int roomId = *request.room;
    if (!FromOwnerBeforeStart(zone, request)) return;
    // Counts everyone present; StartMatch counts again once those who cannot pay have left.
    if (UserCount(zone, roomId) < options_.minPlayers) {
        return Ignore(zone, request, "too few users");
    }
    StartMatch(zone, roomId);
}

void Lobby::Kick(Zone& zone, const ExtensionRequest& request) {
    if (!FromOwnerBeforeStart(zone, request)) return;
    const std::int64_t sender = VarOf(*zone.FindUser(request.userId), "idTavo");
    const std::optional<std::int64_t> target = request.params.GetLong("p");
    for (const Wire::User& user : UsersOf(zone, *request.room)) {
        // An owner naming their own idTavo matches nobody and ends in the Ignore below. Returning
        // at once means one request removes one user at most.
        if (target && *target != sender && VarOf(user, "idTavo") == *target) return Leave(zone, user.id);
    }
    Ignore(zone, request, "no other user of the room has that idTavo");
}

bool Lobby::FromOwnerBeforeStart(Zone& zone, const ExtensionRequest& request) {
    // Private rooms alone have these commands, and the zone runs them only for a user in the room.
    const int roomId = *request.room;
    // The left side is an optional: a room without an owner variable equals no idTavo, so the
    // request is refused.
    if (zone.FindRoom(roomId)->vars.GetLong("owner") != VarOf(*zone.FindUser(request.userId), "idTavo")) {
        Ignore(zone, request, "not the owner");
        return false;
    }
    if (rooms_.at(roomId).started) {
        Ignore(zone, request, "the match has started");
        return false;
    }
    return true;
}

// Puts a returning user back in the seat kept under their name. It does not go through MayJoin, so
// coming back needs no second look at the wallet.
void Lobby::AcceptReconnect(Zone& zone, const ExtensionRequest& request) {
    if (RoomOf(request.userId) != nullptr) return Ignore(zone, request, "it is in a room");
    const std::optional<std::string> name = request.params.GetString("r");
    if (!name) return Ignore(zone, request, "no room name");
    const std::optional<int> roomId = FindRoomNamed(*name);
    const std::string& user = zone.FindUser(request.userId)->name;
    if (!roomId || !rooms_.at(*roomId).keptSeats.contains(user)) {
        // The ordinary answer when the seat has expired, the match has ended or the room is gone,
        // so the user is told and not just ignored.
        zone.SendExtension(request.userId, "cantReconnect", std::nullopt, {});
        return;
    }
    auto& seats = rooms_.at(*roomId).keptSeats;
    // Copied because the entry is erased before its colour and tavoId are used. Once erased, the
    // expiry timer still pending for it finds nothing to give up.
    const KeptSeat kept = seats.at(user);
    seats.erase(user);
    Seat(zone, request.userId, *roomId, kept.colour);
    // Told after Seat, so that the user is in the room again when the match takes them back under
    // their new user id.
    if (MatchRoom* match = RunningMatchOf(*roomId)) match->Back(kept.tavoId, request.userId);
}

void Lobby::DeclineReconnect(Zone& zone, const ExtensionRequest& request) {
    const std::optional<std::string> name = request.params.GetString("r");
    const std::optional<int> roomId = name ? FindRoomNamed(*name) : std::nullopt;
    if (!roomId) return Ignore(zone, request, "no such room");
    auto& seats = rooms_.at(*roomId).keptSeats;
    const auto kept = seats.find(zone.FindUser(request.userId)->name);
    if (kept == seats.end()) return Ignore(zone, request, "it has no seat kept in that room");
    // Read out before the erase ends the iterator's life. The entry goes before the match hears of
    // it, since MatchOver clears the same map if giving up the seat ends the match.
    const int tavoId = kept->second.tavoId;
    seats.erase(kept);
    GiveUpMatchSeat(*roomId, tavoId);
}

// Offers one room at most, the first found with a seat under this name. Seats of finished matches
// are not offered, because MatchOver has cleared them.
void Lobby::OfferReconnect(Zone& zone, int userId) {
    const std::string& user = zone.FindUser(userId)->name;
    for (const auto& [id, room] : rooms_) {
        if (room.keptSeats.contains(user)) {
            zone.SendExtension(userId, "canReconnect", std::nullopt, Wire::Object{{"roomName", room.name}});
            return;
        }
    }
}

void Lobby::KeepSeatAndLeave(Zone& zone, int userId) {
    WaitingRoom* room = RoomOf(userId);
    if (room == nullptr) return;
    const int roomId = roomOfUser_.at(userId);
    // True only for a match that ran and has ended. A started room with no entry in running_,
    // which happens when OpenMatch had no cards to play with, does not count as over, and its seat
    // is kept.
    const bool over = running_.contains(roomId) && RunningMatchOf(roomId) == nullptr;
    if (!room->started || over) return Leave(zone, userId);
    const Wire::User& user = *zone.FindUser(userId);
    const int tavoId = static_cast<int>(VarOf(user, "idTavo"));
    // Must precede Leave: if this was the last person and no match holds the room, Leave closes it
    // and KeepSeat could not find it in rooms_.
    KeepSeat(zone, roomId, user);
    Leave(zone, userId);
    // Looked up after Leave, which may have closed the room; the result is then null and nobody is
    // told.
    if (MatchRoom* match = RunningMatchOf(roomId)) match->Lost(tavoId);
}

// Checks that the user could pay but takes nothing; the cost is taken in StartMatch. A user
// already in a room is only logged, one who cannot pay gets errorJoinRoom.
bool Lobby::MayJoin(Zone& zone, const ExtensionRequest& request) {
    if (RoomOf(request.userId) != nullptr) {
        Ignore(zone, request, "it is in a room already");
        return false;
    }
    if (!wallet_.CanPay(VarOf(*zone.FindUser(request.userId), "id"))) {
        zone.SendExtension(request.userId, "errorJoinRoom", std::nullopt, {});
        return false;
    }
    return true;
}

int Lobby::OpenRoom(Zone& zone, std::string name, bool ranked, std::int64_t ownerTavoId) {
    Wire::Object vars;
    Extension commands;
    if (!ranked) {
        vars.Put("owner", ownerTavoId);
        commands["start"] = [this](Zone& z, const ExtensionRequest& request) { Start(z, request); };
        commands["kick"] = [this](Zone& z, const ExtensionRequest& request) { Kick(z, request); };
    }
    // Registered when the room opens, long before a match may exist; until then MatchRequest
    // ignores them.
    for (const char* cmd : kMatchCommands) {
        commands[cmd] = [this](Zone& z, const ExtensionRequest& request) { MatchRequest(z, request); };
    }
    const int id = zone.CreateRoom(name, std::move(vars), std::move(commands));
    // The name is moved only here, after CreateRoom has used it. The -1 means no countdown is
    // running, and the 0 is the number of the first countdown run.
    rooms_.emplace(id, WaitingRoom{std::move(name), ranked, false, -1, 0, {}});
    return id;
}

void Lobby::Seat(Zone& zone, int userId, int roomId, std::optional<int> colour) {
    // Described before the join, so a colour the user still carries from an earlier room is not
    // counted as held here.
    const Wire::Room described = *zone.FindRoom(roomId);
    const bool colourFree = colour && std::none_of(described.users.begin(), described.users.end(),
                                                   [&](const Wire::User& u) { return u.vars.GetInt("color") == colour; });
    // Set before the join, so that the room's list and everyone's "enter" already carry it.
    zone.SetUserVariables(userId, Wire::Object{{"color", colourFree ? *colour : FreeColour(described)}});
    zone.JoinRoom(userId, roomId);
    roomOfUser_[userId] = roomId;
}

void Lobby::Leave(Zone& zone, int userId) {
    const auto found = roomOfUser_.find(userId);
    if (found == roomOfUser_.end()) return;
    const int roomId = found->second;
    // Erased first, so a second Leave for the same user does nothing, and RoomOf no longer finds
    // them while the rest runs.
    roomOfUser_.erase(found);
    zone.LeaveRoom(userId, roomId);
    AfterLeave(zone, roomId, userId);
}

// Decides whether the room lives on after a departure. A waiting private room closes for everyone
// when its owner goes, and a room left with bots alone closes too, unless its match is still
// running. The leaver must still be in the zone, as their idTavo is compared with the owner's.
void Lobby::AfterLeave(Zone& zone, int roomId, int leaverId) {
    const WaitingRoom& room = rooms_.at(roomId);
    const bool ownerLeft = !room.ranked && !room.started &&
                           zone.FindRoom(roomId)->vars.GetLong("owner") == VarOf(*zone.FindUser(leaverId), "idTavo");
    // A running match keeps its room until it is over, for the seats that may still come back.
    if ((HumanCount(zone, roomId) > 0 && !ownerLeft) || RunningMatchOf(roomId) != nullptr) {
        if (room.ranked && !room.started) UpdateCountdown(zone, roomId);
        if (bots_ && room.ranked && !room.started) bots_->Watch(zone, roomId);
        return;
    }
    CloseRoom(zone, roomId);
}

void Lobby::CloseRoom(Zone& zone, int roomId) {
    // The room's users leave with it: they get "exit" and are back in the lobby.
    for (const Wire::User& user : UsersOf(zone, roomId)) roomOfUser_.erase(user.id);
    zone.RemoveRoom(roomId);
    rooms_.erase(roomId);
    running_.erase(roomId);
}

// Brings the countdown in line with the user count and returns whether it changed. Say minPlayers
// is 3, countdownFrom 20 and fullCountdownFrom 5: the third user sets 20; if the room fills at 12
// it drops to 5, but at 3 it stays at 3. Falling to two users sets -1. Losing a user while enough
// remain changes nothing.
bool Lobby::UpdateCountdown(Zone& zone, int roomId) {
    WaitingRoom& room = rooms_.at(roomId);
    const int count = UserCount(zone, roomId);
    const bool full = count >= options_.maxPlayers;
    int from = room.countdown;
    if (count < options_.minPlayers) from = -1;
    else if (room.countdown < 0) from = full ? options_.fullCountdownFrom : options_.countdownFrom;
    else if (full) from = std::min(room.countdown, options_.fullCountdownFrom);
    if (from == room.countdown) return false;
    room.countdown = from;
    // A tick of the previous run may still be pending; the new number makes Tick discard it.
    // Without this two chains of ticks would count the same room down at double speed.
    ++room.countdownRun;
    // Also sent when the countdown stops, with cd at -1.
    BroadcastCountdown(zone, roomId);
    if (from > 0) ScheduleTick(zone, roomId);
    else if (from == 0) StartMatch(zone, roomId);
    return true;
}

void Lobby::ScheduleTick(Zone& zone, int roomId) {
    const int run = rooms_.at(roomId).countdownRun;
    timer_.After(zone, options_.tick, [this, &zone, roomId, run] { Tick(zone, roomId, run); });
}

void Lobby::Tick(Zone& zone, int roomId, int run) {
    const auto found = rooms_.find(roomId);
    // The room may have closed, or its countdown restarted or stopped, while the tick was pending.
    if (found == rooms_.end() || found->second.countdownRun != run || found->second.countdown <= 0) return;
    --found->second.countdown;
    BroadcastCountdown(zone, roomId);
    if (found->second.countdown > 0) ScheduleTick(zone, roomId);
    else StartMatch(zone, roomId);
}

void Lobby::SendCountdown(Zone& zone, int roomId, int userId) {
    zone.SendExtension(userId, "cdu", roomId, Wire::Object{{"cd", rooms_.at(roomId).countdown}});
}

void Lobby::BroadcastCountdown(Zone& zone, int roomId) {
    for (const Wire::User& user : UsersOf(zone, roomId)) SendCountdown(zone, roomId, user.id);
}

// Sorts out who can pay, charges them and opens the match. It may end with the room still waiting
// or already closed, so callers must not rely on the room afterwards.
void Lobby::StartMatch(Zone& zone, int roomId) {
    std::vector<Wire::User> payers;
    std::vector<Wire::User> broke;
    // UsersOf returns a copy, so its users can be moved out and the Leave calls below do not
    // disturb the lists.
    for (Wire::User& user : UsersOf(zone, roomId)) {
        (BotSeating::IsBot(user) || wallet_.CanPay(VarOf(user, "id")) ? payers : broke).push_back(std::move(user));
    }
    // Those who cannot pay any more leave first; the rest start only if still enough.
    for (const Wire::User& user : broke) {
        Platform::Log::Info("[Lobby] \"" + user.name + "\" cannot pay for the match of its room any more");
        zone.SendExtension(user.id, "errorJoinRoom", std::nullopt, {});
        // The room is not marked started yet, so AfterLeave treats it as waiting: if it falls
        // below minPlayers a ranked room's countdown goes back to -1. If it stays large enough the
        // countdown remains 0, which is no change and so starts no second match.
        Leave(zone, user.id);
        // Leave closes the room when the owner of a private room goes or no person is left.
        if (!rooms_.contains(roomId)) return;
    }
    if (static_cast<int>(payers.size()) < options_.minPlayers) return;
    // Set after the last return that leaves the room waiting and before the first payment, so
    // nobody is charged for a room that still waits.
    rooms_.at(roomId).started = true;
    for (const Wire::User& user : payers) {
        if (BotSeating::IsBot(user)) continue;  // bots play for nothing
        if (const std::optional<std::int64_t> balance = wallet_.Pay(VarOf(user, "id"))) {
            zone.SetUserVariables(user.id, Wire::Object{{"coins", *balance}});
        } else {
            // Spent elsewhere since the check a moment ago: it plays this one unpaid rather than
            // breaking up a room that has started.
            Platform::Log::Error("[Lobby] the match cost of \"" + user.name + "\" could not be taken");
        }
    }
    OpenMatch(zone, roomId, payers);
}

void Lobby::OpenMatch(Zone& zone, int roomId, const std::vector<Wire::User>& players) {
    // Without a source of cards the room stays started but has no entry in running_, and
    // MatchRequest ignores what its users send.
    if (!matches_.cards) return;
    MatchRoomSetup setup;
    setup.options = matches_.referee;
    setup.roomName = rooms_.at(roomId).name;
    for (const Wire::User& user : players) setup.seats.push_back(SeatedUser{SeatOf(user), user.id});
    setup.cards = matches_.cards();
    setup.seed = std::random_device{}();
    setup.bots = matches_.bots;
    setup.latency = matches_.latency;
    setup.onOver = [this, &zone, roomId](const MatchResult& result) { MatchOver(zone, roomId, result); };
    // The seed in the log lets a match be replayed exactly.
    Platform::Log::Info("[Lobby] the match of " + setup.roomName + " starts with the seed " + std::to_string(setup.seed));
    RunningMatch& match = running_[roomId];
    // The host comes first because the match is built on a reference to it. Start comes last, when
    // both are stored: RunningMatchOf reads the room pointer without a null check, so it must not
    // be called for this room before then.
    match.host = std::make_unique<RoomMatchHost>(zone, roomId, timer_);
    match.room = std::make_shared<MatchRoom>(*match.host, std::move(setup));
    match.room->Start();
}

// The entry stays in running_ until CloseRoom, so requests also reach a match that is over but
// whose room is still open.
void Lobby::MatchRequest(Zone& zone, const ExtensionRequest& request) {
    const auto match = running_.find(*request.room);
    if (match == running_.end()) return Ignore(zone, request, "its room runs no match");
    match->second.room->Request(request.userId, request.cmd, request.params);
}

void Lobby::KeepSeat(Zone& zone, int roomId, const Wire::User& user) {
    // Tells one drop from the next. A user who drops as number 7, returns and drops again as 8 has
    // two timers running; the one for 7 finds 8 in the seat and leaves it alone, so the second
    // drop gets its full time.
    const int drop = nextDrop_++;
    const int tavoId = static_cast<int>(VarOf(user, "idTavo"));
    rooms_.at(roomId).keptSeats[user.name] = KeptSeat{user.vars.GetInt("color").value_or(0), tavoId, drop};
    timer_.After(zone, matches_.referee.reconnectWindow,
                 [this, &zone, roomId, name = user.name, drop] { ExpireKeptSeat(zone, roomId, name, drop); });
}

void Lobby::ExpireKeptSeat(Zone&, int roomId, const std::string& userName, int drop) {
    const auto room = rooms_.find(roomId);
    if (room == rooms_.end()) return;
    const auto kept = room->second.keptSeats.find(userName);
    // No entry means the seat was taken back, declined or cleared at the match's end.
    if (kept == room->second.keptSeats.end() || kept->second.drop != drop) return;
    const int tavoId = kept->second.tavoId;
    room->second.keptSeats.erase(kept);
    Platform::Log::Info("[Lobby] the seat of \"" + userName + "\" in " + room->second.name + " was not taken back in time");
    GiveUpMatchSeat(roomId, tavoId);
}

// Tells a running match that the player will not return; it leaves the user's place in the room as
// it is.
void Lobby::GiveUpMatchSeat(int roomId, int tavoId) {
    if (MatchRoom* match = RunningMatchOf(roomId)) match->Abandoned(tavoId);
}

void Lobby::MatchOver(Zone& zone, int roomId, const MatchResult& result) {
    if (matches_.recorder != nullptr) matches_.recorder->Record(result);
    // Nobody can come back to a finished match: this ends the offers for it and leaves the pending
    // expiry timers nothing to do.
    rooms_.at(roomId).keptSeats.clear();
    // Not within the match's own call; at once when nobody is left to see the scores.
    const auto delay = HumanCount(zone, roomId) > 0 ? matches_.closeAfterOver : std::chrono::milliseconds(0);
    timer_.After(zone, delay, [this, &zone, roomId] {
        // The last person may have left during the delay, in which case AfterLeave has closed the
        // room already.
        if (rooms_.contains(roomId)) CloseRoom(zone, roomId);
    });
}

// Null for a finished match as well as for none, which is why a match that is over no longer holds
// its room open in AfterLeave. The pointer is good only until CloseRoom.
MatchRoom* Lobby::RunningMatchOf(int roomId) {
    const auto found = running_.find(roomId);
    if (found == running_.end() || found->second.room->Over()) return nullptr;
    return found->second.room.get();
}

Lobby::WaitingRoom* Lobby::RoomOf(int userId) {
    const auto found = roomOfUser_.find(userId);
    if (found == roomOfUser_.end()) return nullptr;
    // Relies on each roomOfUser_ entry naming a room in rooms_; at throws if that is broken. The
    // pointer must not be used after the room closes.
    return &rooms_.at(found->second);
}

// Names do not repeat, since ranked and private rooms have their own prefixes and counters that
// only go up.
std::optional<int> Lobby::FindRoomNamed(const std::string& name) const {
    for (const auto& [id, room] : rooms_) {
        if (room.name == name) return id;
    }
    return std::nullopt;
}

// Returns a copy, so that callers can make users leave while looping over it. The room must exist
// in the zone.
std::vector<Wire::User> Lobby::UsersOf(Zone& zone, int roomId) { return zone.FindRoom(roomId)->users; }

int Lobby::UserCount(Zone& zone, int roomId) { return static_cast<int>(UsersOf(zone, roomId).size()); }

// Decides whether a room is worth keeping, where bots do not count; UserCount, which includes
// them, decides whether it is full or can start.
int Lobby::HumanCount(Zone& zone, int roomId) { return BotSeating::PeopleIn(*zone.FindRoom(roomId)); }

// Only logs; the sender gets no answer.
void Lobby::Ignore(Zone& zone, const ExtensionRequest& request, const std::string& why) {
    const Wire::User* user = zone.FindUser(request.userId);
    Platform::Log::Info("[Lobby] ignored \"" + request.cmd + "\" of \"" + (user ? user->name : "?") + "\": " + why);
}

} // namespace Tavo::Ludara::Server
