#pragma once
// The events of the game-server client, each with its parameter table (a wire object):
//   Connection          "success" bool
//   ConnectionLost      "reason" str ("protocol error", "timeout", "closed by the server", ...)
//   Login               "user" user, "zone" str
//   LoginError          "errorCode" int, "errorMessage" str
//   ExtensionResponse   "cmd" str, "params" map, "room" int or nil
//   RoomJoin            "room" room
//   UserEnterRoom       "room" int, "user" user
//   UserExitRoom        "room" int, "user" user
//   UserCountChange     "room" int, "uCount" int
//   UserVariablesUpdate "user" user (its variables after the change), "changedVars" [str]
//   RoomVariablesUpdate "room" int, "changedVars" [str]
//   PublicMessage       "room" int, "sender" user, "message" str
// The connection-resume, retry, HTTP-attempt, socket-error and buddy events exist so that
// handlers can register for them; this transport never raises the first four, and the buddy
// events come with the buddy list.

#include <cstdint>
#include <string_view>

#include "net/wire/Object.h"

namespace Tavo::Net {

enum class EventType : std::uint8_t {
    Connection,
    ConnectionLost,
    ConnectionResume,
    ConnectionRetry,
    ConnectionAttemptHttp,
    SocketError,
    RoomVariablesUpdate,
    RoomJoin,
    UserEnterRoom,
    UserExitRoom,
    Login,
    LoginError,
    ExtensionResponse,
    UserCountChange,
    UserVariablesUpdate,
    PublicMessage,
    BuddyAdd,
    BuddyBlock,
    BuddyError,
    BuddyListInit,
    BuddyMessage,
    BuddyOnlineStateUpdate,
    BuddyRemove,
    BuddyVariablesUpdate,
};

// "connection", "connectionLost", ... for log lines.
std::string_view EventTypeName(EventType type);

struct GameEvent {
    EventType type;
    Wire::Object params;
};

} // namespace Tavo::Net
