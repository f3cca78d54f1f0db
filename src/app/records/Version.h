#pragma once
// The record of the version endpoint: sent with the client's version and platform, received
// with the connection settings (web API address, game-server address, ports and zones).

#include <string>
#include <tuple>

#include "platform/json/Members.h"

namespace Tavo::Ludara {

struct Version {
    bool isDev = false;
    int platform = 0;
    std::string versionNumber;
    std::string storeUrl;
    bool isBlocked = false;
    std::string updateMessage;
    std::string webapiUrl;
    std::string serverIp;
    int serverPort = 0;
    int serverPortWebGl = 0;
    std::string zoneName;
    std::string zoneNameFriends;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(Version, isDev),         LUDARA_JSON_FIELD(Version, platform),
                          LUDARA_JSON_FIELD(Version, versionNumber), LUDARA_JSON_FIELD(Version, storeUrl),
                          LUDARA_JSON_FIELD(Version, isBlocked),     LUDARA_JSON_FIELD(Version, updateMessage),
                          LUDARA_JSON_FIELD(Version, webapiUrl),     LUDARA_JSON_FIELD(Version, serverIp),
                          LUDARA_JSON_FIELD(Version, serverPort),    LUDARA_JSON_FIELD(Version, serverPortWebGl),
                          LUDARA_JSON_FIELD(Version, zoneName),      LUDARA_JSON_FIELD(Version, zoneNameFriends)};
    }
};

} // namespace Tavo::Ludara
