#pragma once
// Where one zone session connects: fixed by its first connect and used by every reconnect.

#include <string>

namespace Tavo {

struct ServerSettings {
    std::string serverIP;
    int ServerPort = 0;
    // For a web-socket build; kept, never used by this client.
    int ServerPortWebGL = 0;
    std::string ZoneName;
};

} // namespace Tavo
