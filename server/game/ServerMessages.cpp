/*
 * Builds outgoing messages as plain objects whose "k" names the kind. The builders keep no state
 * and send nothing; callers encode the result into a frame.
 */
#include "server/game/ServerMessages.h"

#include "net/wire/Value.h"

namespace Tavo::Ludara::Server::ServerMessages {
Wire::Object LoginOk(const std::string& zone, const Wire::User& user) {
    return {{"k", "loginOk"}, {"zone", zone}, {"user", user.ToObject()}};
}

// The server itself uses code 1 for an unknown zone, 2 for a failed account check, 3 for a full
// server and 4 for a bot's name; a refusing login hook supplies its own.
Wire::Object LoginError(int code, const std::string& message) {
    return {{"k", "loginError"}, {"code", code}, {"message", message}};
}

Wire::Object Ext(const std::string& cmd, std::optional<int> room, const Wire::Object& params) {
    // Without a room the key stays present with an empty Value.
    return {{"k", "ext"}, {"cmd", cmd}, {"room", room ? Wire::Value(*room) : Wire::Value()}, {"params", params}};
}

Wire::Object Join(const Wire::Room& room) { return {{"k", "join"}, {"room", room.ToObject()}}; }

// Carries the whole user, since the receivers may not know it yet; Exit needs only the id.
Wire::Object Enter(int room, const Wire::User& user) {
    return {{"k", "enter"}, {"room", room}, {"user", user.ToObject()}};
}

Wire::Object Exit(int room, int user) { return {{"k", "exit"}, {"room", room}, {"user", user}}; }

// Zone passes the submitted changes as vars, not the user's full set, with the names that
// ApplyVariables returned.
Wire::Object UserVars(int user, const Wire::Object& vars, const std::vector<std::string>& changed) {
    return {{"k", "uvars"}, {"user", user}, {"vars", vars}, {"changed", Wire::NameList(changed)}};
}

Wire::Object RoomVars(int room, const Wire::Object& vars, const std::vector<std::string>& changed) {
    return {{"k", "rvars"}, {"room", room}, {"vars", vars}, {"changed", Wire::NameList(changed)}};
}

Wire::Object Pub(int room, int sender, const std::string& text) {
    return {{"k", "pub"}, {"room", room}, {"sender", sender}, {"text", text}};
}

Wire::Object Count(int room, int users) { return {{"k", "count"}, {"room", room}, {"users", users}}; }

} // namespace Tavo::Ludara::Server::ServerMessages
