/*
 * Builds the configurations of the two zones, which share one login hook.
 */
#include "server/game/LudaraZones.h"

namespace Tavo::Ludara::Server {

std::vector<ZoneConfig> LudaraZones(const LoginHook& login, const ZoneEquipment& equipGameZone) {
    std::vector<ZoneConfig> zones;
    zones.push_back(ZoneConfig{kGameZoneName, login, {"avatar"}, {}, {}, {}});
    // Called before the second push, while back() is still the game zone.
    if (equipGameZone) equipGameZone(zones.back());
    zones.push_back(ZoneConfig{kFriendsZoneName, login, {}, {}, {}, {}});
    return zones;
}

} // namespace Tavo::Ludara::Server
