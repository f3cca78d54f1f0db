#include "server/game/LudaraZones.h"

namespace Tavo::Ludara::Server {

std::vector<ZoneConfig> LudaraZones(const LoginHook& login) {
    std::vector<ZoneConfig> zones;
    zones.push_back(ZoneConfig{kGameZoneName, login, {"avatar"}, {}});
    zones.push_back(ZoneConfig{kFriendsZoneName, login, {}, {}});
    return zones;
}

LoginHook RefuseEveryLogin() {
    return [](const LoginRequest&) -> std::variant<LoginAccepted, LoginRefused> {
        return LoginRefused{2, "no account service is configured on this server"};
    };
}

} // namespace Tavo::Ludara::Server
