/*
 * Turns one server message at a time into a state change and the event that reports it. Apply
 * picks a handler by the "k" key, and each handler checks its keys before it changes anything, so
 * a malformed message leaves the state as it was. A user can be held in several copies, one as the
 * local user and one in each joined room, which is why updates go through all of them. Events
 * carry objects built from the state, while the lookups return pointers into it that hold only
 * until the entry is removed or replaced.
 */
#include "net/client/ClientState.h"

#include "net/wire/Value.h"

namespace Tavo::Net {
namespace {

ClientState::ProtocolError Malformed(const std::string& kind) {
    return {"a \"" + kind + "\" message with missing or mistyped keys"};
}

// The user of an "exit" or a "pub" as far as the client knows it; an id alone otherwise.
Wire::Object Describe(const Wire::User* user, int id) {
    return user != nullptr ? user->ToObject() : Wire::User{id, {}, {}}.ToObject();
}

} // namespace

ClientState::Outcome ClientState::Apply(const Wire::Object& message) {
    const auto kind = message.GetString("k");
    if (!kind) return ProtocolError{"a message without a string \"k\""};
    if (*kind == "loginOk") return LoginOk(message);
    if (*kind == "loginError") {
        const auto code = message.GetInt("code");
        const auto text = message.GetString("message");
        if (!code || !text) return Malformed(*kind);
        return GameEvent{EventType::LoginError, {{"errorCode", *code}, {"errorMessage", *text}}};
    }
    if (*kind == "ext") {
        const auto cmd = message.GetString("cmd");
        // Absent "params" count as an empty object, but params that are present and not an object
        // make the message malformed.
        const auto params = message.Contains("params") ? message.GetObject("params") : Wire::Object{};
        // The room may be absent, null or an int. Only a value that is present, not null and not
        // readable as an int is refused.
        const Wire::Value* room = message.Find("room");
        if (!cmd || !params || (room != nullptr && !room->IsNull() && !message.GetInt("room"))) return Malformed(*kind);
        return GameEvent{EventType::ExtensionResponse,
                         {{"cmd", *cmd}, {"params", *params}, {"room", room != nullptr ? *room : Wire::Value()}}};
    }
    if (*kind == "join") return Join(message);
    if (*kind == "enter") return Enter(message);
    if (*kind == "exit") return Exit(message);
    if (*kind == "uvars") return UserVars(message);
    if (*kind == "rvars") return RoomVars(message);
    if (*kind == "pub") return Public(message);
    if (*kind == "count") {
        const auto room = message.GetInt("room");
        const auto users = message.GetInt("users");
        if (!room || !users) return Malformed(*kind);
        return GameEvent{EventType::UserCountChange, {{"room", *room}, {"uCount", *users}}};
    }
    // The size is tested first, so at most 16 kinds are remembered and reported, however many the
    // server sends. A repeated kind, or a seventeenth one, comes back as an empty Ignored.
    if (loggedKinds_.size() < 16 && loggedKinds_.insert(*kind).second) return Ignored{*kind};
    return Ignored{};
}

// loggedKinds_ is kept, so a kind reported in one session is not reported again after a reconnect.
void ClientState::Reset() {
    mySelf_.reset();
    rooms_.clear();
    lastJoined_.reset();
}

ClientState::Outcome ClientState::LoginOk(const Wire::Object& message) {
    const auto zone = message.GetString("zone");
    const auto userObject = message.GetObject("user");
    auto user = userObject ? Wire::User::FromObject(*userObject) : std::nullopt;
    if (!zone || !user) return Malformed("loginOk");
    mySelf_ = *user;
    return GameEvent{EventType::Login, {{"user", user->ToObject()}, {"zone", *zone}}};
}

ClientState::Outcome ClientState::Join(const Wire::Object& message) {
    const auto roomObject = message.GetObject("room");
    auto room = roomObject ? Wire::Room::FromObject(*roomObject) : std::nullopt;
    if (!room) return Malformed("join");
    // The id is read before the room is moved from. Joining a known room again replaces its whole
    // record, users and variables included.
    const int id = room->id;
    rooms_[id] = std::move(*room);
    lastJoined_ = id;
    return GameEvent{EventType::RoomJoin, {{"room", rooms_[id].ToObject()}}};
}

ClientState::Outcome ClientState::Enter(const Wire::Object& message) {
    const auto roomId = message.GetInt("room");
    const auto userObject = message.GetObject("user");
    auto user = userObject ? Wire::User::FromObject(*userObject) : std::nullopt;
    if (!roomId || !user) return Malformed("enter");
    if (const auto room = rooms_.find(*roomId); room != rooms_.end()) {
        // Removing first keeps a repeated "enter" from listing the user twice; the newer data wins
        // and goes to the end. For a room the client is not in, only the event is raised.
        room->second.RemoveUser(user->id);
        room->second.users.push_back(*user);
    }
    return GameEvent{EventType::UserEnterRoom, {{"room", *roomId}, {"user", user->ToObject()}}};
}

ClientState::Outcome ClientState::Exit(const Wire::Object& message) {
    const auto roomId = message.GetInt("room");
    const auto userId = message.GetInt("user");
    if (!roomId || !userId) return Malformed("exit");
    // Described before the removal below, which may drop the last copy of the user; afterwards
    // only the bare id could be reported.
    const Wire::Object user = Describe(FindUser(*userId), *userId);
    if (const auto room = rooms_.find(*roomId); room != rooms_.end()) {
        // The local user's own exit forgets the whole room with its users. If it was the last
        // joined room, there is none until the next join; an earlier room does not take its place.
        if (mySelf_ && *userId == mySelf_->id) {
            rooms_.erase(room);
            if (lastJoined_ == *roomId) lastJoined_.reset();
        } else {
            room->second.RemoveUser(*userId);
        }
    }
    return GameEvent{EventType::UserExitRoom, {{"room", *roomId}, {"user", user}}};
}

ClientState::Outcome ClientState::UserVars(const Wire::Object& message) {
    const auto userId = message.GetInt("user");
    const auto vars = message.GetObject("vars");
    if (!userId || !vars) return Malformed("uvars");
    // Every copy of the user is updated, and the list of names comes from the last one: for user 7
    // in rooms 1 and 2, that is the copy in room 2, as the map runs by ascending id.
    std::vector<std::string> changed;
    if (mySelf_ && mySelf_->id == *userId) changed = Wire::ApplyVariables(mySelf_->vars, *vars);
    for (auto& [id, room] : rooms_) {
        for (auto& user : room.users) {
            if (user.id == *userId) changed = Wire::ApplyVariables(user.vars, *vars);
        }
    }
    // With no copy of the user, or none that reports a change, the event names all the keys that
    // were sent.
    if (changed.empty()) changed = vars->Keys();
    return GameEvent{EventType::UserVariablesUpdate,
                     {{"user", Describe(FindUser(*userId), *userId)}, {"changedVars", Wire::NameList(changed)}}};
}

ClientState::Outcome ClientState::RoomVars(const Wire::Object& message) {
    const auto roomId = message.GetInt("room");
    const auto vars = message.GetObject("vars");
    if (!roomId || !vars) return Malformed("rvars");
    // The sent keys stand only for an unknown room. For a known one the result of ApplyVariables
    // replaces them, even when it is empty.
    std::vector<std::string> changed = vars->Keys();
    if (const auto room = rooms_.find(*roomId); room != rooms_.end()) changed = Wire::ApplyVariables(room->second.vars, *vars);
    return GameEvent{EventType::RoomVariablesUpdate, {{"room", *roomId}, {"changedVars", Wire::NameList(changed)}}};
}

// Changes no state, and the room need not be one the client is in. A sender it does not know is
// reported by id alone.
ClientState::Outcome ClientState::Public(const Wire::Object& message) {
    const auto roomId = message.GetInt("room");
    const auto sender = message.GetInt("sender");
    const auto text = message.GetString("text");
    if (!roomId || !sender || !text) return Malformed("pub");
    return GameEvent{EventType::PublicMessage,
                     {{"room", *roomId}, {"sender", Describe(FindUser(*sender), *sender)}, {"message", *text}}};
}

const Wire::Room* ClientState::lastJoinedRoom() const { return lastJoined_ ? FindRoom(*lastJoined_) : nullptr; }

const Wire::Room* ClientState::FindRoom(int roomId) const {
    const auto found = rooms_.find(roomId);
    return found == rooms_.end() ? nullptr : &found->second;
}

// The local user's own copy comes before those in the rooms, which are searched by ascending room
// id.
const Wire::User* ClientState::FindUser(int userId) const {
    if (mySelf_ && mySelf_->id == userId) return &*mySelf_;
    for (const auto& [id, room] : rooms_) {
        if (const Wire::User* user = room.FindUser(userId)) return user;
    }
    return nullptr;
}

} // namespace Tavo::Net
