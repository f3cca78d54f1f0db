/*
 * Turns an event type into its log name by using the enum value as an index into a fixed table.
 */
#include "net/client/GameEvent.h"

namespace Tavo::Net {

std::string_view EventTypeName(EventType type) {
    // The order must follow EventType: Login has the value 10 and "login" sits at index 10. An
    // enumerator added without its name shifts the names after it.
    static constexpr std::string_view kNames[] = {
        "connection",          "connectionLost",   "connectionResume",  "connectionRetry",    "connectionAttemptHttp",
        "socketError",         "roomVariablesUpdate", "roomJoin",       "userEnterRoom",      "userExitRoom",
        "login",               "loginError",       "extensionResponse", "userCountChange",    "userVariablesUpdate",
        "publicMessage",       "buddyAdd",         "buddyBlock",        "buddyError",         "buddyListInit",
        "buddyMessage",        "buddyOnlineStateUpdate", "buddyRemove", "buddyVariablesUpdate",
    };
    return kNames[static_cast<std::size_t>(type)];
}

} // namespace Tavo::Net
