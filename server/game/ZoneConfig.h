#pragma once
// What defines a zone of the game server: its name, the hook that accepts or refuses a login,
// the user variables a client may write itself, and its extension (command name → handler).
// Handlers and the hook run on the zone's strand, so they touch zone state without locks.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <variant>

#include "net/wire/Object.h"

namespace Tavo::Ludara::Server {

class Zone;

struct LoginRequest {
    std::string user;
    std::string pass;
    Wire::Object params;
};

struct LoginAccepted {
    // The account's name: one session per name and zone (a second login replaces the first).
    std::string name;
    Wire::Object vars;
};

struct LoginRefused {
    int code = 0;
    std::string message;
};

using LoginHook = std::function<std::variant<LoginAccepted, LoginRefused>(const LoginRequest&)>;

struct ExtensionRequest {
    int userId = 0;
    std::string cmd;
    // Absent: the zone's extension; otherwise a room the user is in.
    std::optional<int> room;
    Wire::Object params;
};

using ExtensionHandler = std::function<void(Zone&, const ExtensionRequest&)>;
using Extension = std::unordered_map<std::string, ExtensionHandler>;
using UserHook = std::function<void(Zone&, int userId)>;

struct ZoneConfig {
    std::string name;
    LoginHook login;
    std::set<std::string, std::less<>> clientWritableUserVars;
    // "ping" is answered by every zone and need not be listed.
    Extension extension;
    // After a login was accepted and answered; before a user leaves the zone, while it still holds
    // its rooms (a closed or replaced session). Either may be empty.
    UserHook userEntered;
    UserHook userLeaving;
};

} // namespace Tavo::Ludara::Server
