/*
 * Keeps the users, rooms and memberships of one zone and turns requests into changes and
 * broadcasts. The code runs on the zone's strand, so its maps need no lock. Handle takes what
 * sessions forward, and extension handlers and hooks act through the zone's methods; answers leave
 * through SendTo. Membership is stored twice, in the user's rooms and the room's users, and
 * JoinRoom and LeaveRoom keep both in step. The name and session indexes lead to ids in users_; a
 * user without a session is a bot.
 */
#include "server/game/Zone.h"

#include <algorithm>
#include <exception>

#include "net/wire/Value.h"
#include "platform/core/Log.h"
#include "server/game/ServerMessages.h"

namespace Tavo::Ludara::Server {

Zone::Zone(boost::asio::any_io_executor executor, ZoneConfig config)
    : config_(std::move(config)), strand_(boost::asio::make_strand(std::move(executor))) {
    // try_emplace leaves a "ping" already present in the configuration in place. The default
    // answers only the sender, with no room and no parameters.
    config_.extension.try_emplace("ping", [](Zone& zone, const ExtensionRequest& request) {
        zone.SendExtension(request.userId, "ping", std::nullopt, {});
    });
}

void Zone::Handle(const std::shared_ptr<GameSession>& session, ClientRequest request) {
    if (const auto* login = std::get_if<LoginFrame>(&request)) {
        Login(session, *login);
        return;
    }
    // Requests name no user, so the session pointer decides who is acting.
    UserState* user = UserOf(*session);
    if (user == nullptr) return;  // its login was refused; the session is closing
    if (const auto* ext = std::get_if<ExtFrame>(&request)) RunExtension(*user, *ext);
    else if (const auto* pub = std::get_if<PubFrame>(&request)) Public(*user, *pub);
    else if (const auto* uvars = std::get_if<UvarsFrame>(&request)) ClientUserVariables(*user, *uvars);
}

void Zone::Login(const std::shared_ptr<GameSession>& session, const LoginFrame& login) {
    // Starts as a refusal, so a login hook that throws leaves the client refused with code 2.
    std::variant<LoginAccepted, LoginRefused> answer = LoginRefused{2, "the account check failed"};
    try {
        answer = config_.login(LoginRequest{login.user, login.pass, login.params});
    } catch (const std::exception& error) {
        // A fault of the check must not take the zone's thread down with it.
        Platform::Log::Error("[Zone " + name() + "] the login check failed: " + error.what());
    }
    if (const auto* refused = std::get_if<LoginRefused>(&answer)) {
        Platform::Log::Info("[Zone " + name() + "] login of \"" + login.user + "\" refused: " + refused->message);
        // closeAfter lets the client receive the refusal before its connection ends. No user entry
        // is made.
        session->Send(MakeFrame(ServerMessages::LoginError(refused->code, refused->message)), true);
        return;
    }
    auto& accepted = std::get<LoginAccepted>(answer);
    // The account's older session is most likely a half-open one left by a cut: the new one wins.
    if (const auto previous = userByName_.find(accepted.name); previous != userByName_.end()) {
        // Copied out because RemoveUser erases the entry that previous points to.
        const int oldId = previous->second;
        if (!users_.at(oldId).session) {
            // A bot's account is played by the server alone.
            Platform::Log::Info("[Zone " + name() + "] login of \"" + accepted.name + "\" refused: a bot plays it");
            session->Send(MakeFrame(ServerMessages::LoginError(4, "conta de robô")), true);
            return;
        }
        // The old session's own drop arrives later on this strand. RemoveUser has by then erased
        // its session entry, so that drop finds nothing and cannot touch the new login.
        users_.at(oldId).session->Close("replaced by a new login of \"" + accepted.name + "\"");
        RemoveUser(oldId);
    }
    // A returning account gets a new id, so messages about the old one cannot be confused with it.
    const int id = nextUserId_++;
    UserState& user = users_[id];
    user.user = Wire::User{id, accepted.name, std::move(accepted.vars)};
    user.session = session;
    userByName_[accepted.name] = id;
    userBySession_[session.get()] = id;
    // Sent before the hook runs, so the client sees its login answer ahead of anything the hook
    // sends.
    SendTo(id, ServerMessages::LoginOk(name(), user.user));
    if (config_.userEntered) config_.userEntered(*this, id);
}

// A request without a room uses the zone's table; one with a room uses only that room's table, and
// only if the sender is a member. A command missing from the room's table is not looked up in the
// zone's.
void Zone::RunExtension(UserState& user, const ExtFrame& request) {
    const Server::Extension* table = &config_.extension;
    if (request.room) {
        const auto room = rooms_.find(*request.room);
        if (room == rooms_.end() || std::find(user.rooms.begin(), user.rooms.end(), *request.room) == user.rooms.end()) {
            Platform::Log::Info("[Zone " + name() + "] \"" + user.user.name + "\" sent \"" + request.cmd +
                                "\" to room " + std::to_string(*request.room) + ", which it is not in");
            return;
        }
        table = &room->second.extension;
    }
    const auto handler = table->find(request.cmd);
    if (handler == table->end()) {
        Platform::Log::Info("[Zone " + name() + "] unknown extension command \"" + request.cmd + "\"");
        return;
    }
    try {
        handler->second(*this, ExtensionRequest{user.user.id, request.cmd, request.room, request.params});
    } catch (const std::exception& error) {
        // Stops the exception here, so it does not escape into the thread that runs the strand.
        // Changes the handler made before throwing stay.
        Platform::Log::Error("[Zone " + name() + "] \"" + request.cmd + "\" failed: " + error.what());
    }
}

void Zone::Public(UserState& user, const PubFrame& request) {
    const auto room = rooms_.find(request.room);
    if (room == rooms_.end() || std::find(user.rooms.begin(), user.rooms.end(), request.room) == user.rooms.end()) {
        Platform::Log::Info("[Zone " + name() + "] \"" + user.user.name + "\" wrote to room " +
                            std::to_string(request.room) + ", which it is not in");
        return;
    }
    // The sender is in the member list too, so it receives its own message back.
    SendTo(room->second.users, ServerMessages::Pub(request.room, user.user.id, request.text));
}

// Filters variable by variable instead of refusing the frame. If only "avatar" is writable, a
// frame with "avatar" and "level" sets the first and logs the second; if nothing is left, nothing
// is broadcast.
void Zone::ClientUserVariables(UserState& user, const UvarsFrame& request) {
    Wire::Object allowed;
    for (const auto& [varName, value] : request.vars) {
        if (config_.clientWritableUserVars.contains(varName)) allowed.Put(varName, value);
        else Platform::Log::Info("[Zone " + name() + "] \"" + user.user.name + "\" may not set the variable \"" + varName + "\"");
    }
    if (!allowed.empty()) SetUserVariables(user.user.id, allowed);
}

// The session serves only as a lookup key. Finding nothing is normal after a refused login or when
// a newer login has replaced this one.
void Zone::Drop(GameSession& session) {
    const auto found = userBySession_.find(&session);
    if (found != userBySession_.end()) RemoveUser(found->second);
}

void Zone::CloseAll() {
    // Close does not remove the user; that comes in a later Drop posted to this strand, so users_
    // does not change during the loop.
    for (auto& [id, user] : users_) {
        if (user.session) user.session->Close("");
    }
}

// The order matters: the hook runs while the user is still in its rooms and findable, then the
// rooms are left so that members are told, and only then do the entries go.
void Zone::RemoveUser(int userId) {
    const auto found = users_.find(userId);
    if (found == users_.end()) return;
    if (config_.userLeaving) config_.userLeaving(*this, userId);
    // Loops over a copy because LeaveRoom erases from the user's own list.
    for (const int roomId : std::vector<int>(found->second.rooms)) LeaveRoom(userId, roomId);
    userByName_.erase(found->second.user.name);
    // A bot has a null session, which was never indexed, so nothing is erased for it.
    userBySession_.erase(found->second.session.get());
    users_.erase(found);
}

void Zone::SendExtension(int userId, const std::string& cmd, std::optional<int> room, const Wire::Object& params) {
    SendTo(userId, ServerMessages::Ext(cmd, room, params));
}

// The room starts empty and is not announced; clients first hear of it when someone joins.
int Zone::CreateRoom(std::string roomName, Wire::Object vars, Server::Extension extension) {
    const int id = nextRoomId_++;
    rooms_.emplace(id, RoomState{std::move(roomName), std::move(vars), {}, std::move(extension)});
    return id;
}

// Joining twice returns true and sends nothing. If user 12 joins a room holding 5 and 8, those two
// get "enter", 12 gets "join" listing all three, and the whole zone gets a count of 3.
bool Zone::JoinRoom(int userId, int roomId) {
    const auto user = users_.find(userId);
    const auto room = rooms_.find(roomId);
    if (user == users_.end() || room == rooms_.end()) return false;
    auto& members = room->second.users;
    if (std::find(members.begin(), members.end(), userId) != members.end()) return true;
    // Sent before the newcomer is added, so it does not get an "enter" about itself.
    SendTo(members, ServerMessages::Enter(roomId, user->second.user));
    members.push_back(userId);
    user->second.rooms.push_back(roomId);
    SendTo(userId, ServerMessages::Join(Describe(roomId, room->second)));
    BroadcastCount(roomId, room->second);
    return true;
}

// False means there was nothing to leave. An emptied room stays until RemoveRoom.
bool Zone::LeaveRoom(int userId, int roomId) {
    const auto user = users_.find(userId);
    const auto room = rooms_.find(roomId);
    if (user == users_.end() || room == rooms_.end()) return false;
    auto& members = room->second.users;
    if (std::find(members.begin(), members.end(), userId) == members.end()) return false;
    // Sent before the erase, so the leaving user is told as well.
    SendTo(members, ServerMessages::Exit(roomId, userId));
    std::erase(members, userId);
    std::erase(user->second.rooms, roomId);
    BroadcastCount(roomId, room->second);
    return true;
}

void Zone::RemoveRoom(int roomId) {
    const auto room = rooms_.find(roomId);
    if (room == rooms_.end()) return;
    // LeaveRoom shrinks the room's list, and the members are needed again after the room is gone,
    // hence the copy.
    const std::vector<int> members = room->second.users;
    for (const int userId : members) LeaveRoom(userId, roomId);
    rooms_.erase(roomId);
    for (const int userId : members) {
        // Bots do not outlive a room they were in when it is removed, even if they are in others;
        // users with a session stay in the zone.
        if (const auto user = users_.find(userId); user != users_.end() && !user->second.session) RemoveUser(userId);
    }
}

void Zone::SetRoomVariables(int roomId, const Wire::Object& changes) {
    const auto room = rooms_.find(roomId);
    if (room == rooms_.end()) return;
    const auto changed = Wire::ApplyVariables(room->second.vars, changes);
    // Sent to members even if changed is empty. Users who join later get the stored variables from
    // Describe.
    SendTo(room->second.users, ServerMessages::RoomVars(roomId, changes, changed));
}

void Zone::SetUserVariables(int userId, const Wire::Object& changes) {
    const auto user = users_.find(userId);
    if (user == users_.end()) return;
    const auto changed = Wire::ApplyVariables(user->second.user.vars, changes);
    SendTo(Audience(user->second), ServerMessages::UserVars(userId, changes, changed));
}

// Returns nothing if the name is taken. Unlike Login it calls no userEntered hook, and while the
// bot exists a login under its name is refused.
std::optional<int> Zone::AddBotUser(std::string userName, Wire::Object vars) {
    if (userByName_.contains(userName)) return std::nullopt;
    const int id = nextUserId_++;
    users_[id].user = Wire::User{id, userName, std::move(vars)};
    userByName_[std::move(userName)] = id;
    return id;
}

// Points at the stored user, not a copy, so it must not be kept past the user's removal; FindRoom
// returns a snapshot instead.
const Wire::User* Zone::FindUser(int userId) const {
    const auto found = users_.find(userId);
    return found == users_.end() ? nullptr : &found->second.user;
}

std::optional<Wire::Room> Zone::FindRoom(int roomId) const {
    const auto found = rooms_.find(roomId);
    if (found == rooms_.end()) return std::nullopt;
    return Describe(roomId, found->second);
}

// Lists the user first and then everyone sharing a room with it, once each. For user 1 in rooms
// {1, 2} and {1, 2, 3} the result is 1, 2, 3, so 2 is not told twice.
std::vector<int> Zone::Audience(const UserState& user) const {
    std::vector<int> audience{user.user.id};
    for (const int roomId : user.rooms) {
        for (const int member : rooms_.at(roomId).users) {
            if (std::find(audience.begin(), audience.end(), member) == audience.end()) audience.push_back(member);
        }
    }
    return audience;
}

void Zone::SendTo(const std::vector<int>& userIds, const Wire::Object& message) {
    if (userIds.empty()) return;
    const SharedFrame frame = MakeFrame(message);  // encoded once for every receiver
    for (const int id : userIds) {
        // Bots and ids that are no longer present are skipped, so callers can pass member lists as
        // they are.
        if (const auto user = users_.find(id); user != users_.end() && user->second.session) user->second.session->Send(frame);
    }
}

void Zone::SendTo(int userId, const Wire::Object& message) { SendTo(std::vector<int>{userId}, message); }

// Goes to every user of the zone, not just the members. Callers change the member list first,
// since the size is read here.
void Zone::BroadcastCount(int roomId, const RoomState& room) {
    std::vector<int> everyone;
    everyone.reserve(users_.size());
    for (const auto& [id, user] : users_) everyone.push_back(id);
    SendTo(everyone, ServerMessages::Count(roomId, static_cast<int>(room.users.size())));
}

Wire::Room Zone::Describe(int roomId, const RoomState& room) const {
    Wire::Room described{roomId, room.name, room.vars, {}};
    // at() relies on RemoveUser leaving all rooms before it erases the user; a stale member id
    // would throw here.
    for (const int id : room.users) described.users.push_back(users_.at(id).user);
    return described;
}

Zone::UserState* Zone::UserOf(const GameSession& session) {
    const auto found = userBySession_.find(&session);
    return found == userBySession_.end() ? nullptr : &users_.at(found->second);
}

} // namespace Tavo::Ludara::Server
