#pragma once
// The zones this server serves, defined in code: "Ludara" (lobby, waiting rooms and matches; a
// client may write its "avatar" user variable) and "LudaraFriends" (the buddy list). Both take
// the login hook that checks an account; the game zone's commands and user hooks are put in by
// its features (the lobby, later the match), the friends zone's by the buddy list.

#include <functional>
#include <vector>

#include "server/game/ZoneConfig.h"

namespace Tavo::Ludara::Server {

inline constexpr const char* kGameZoneName = "Ludara";
inline constexpr const char* kFriendsZoneName = "LudaraFriends";

using ZoneEquipment = std::function<void(ZoneConfig&)>;

std::vector<ZoneConfig> LudaraZones(const LoginHook& login, const ZoneEquipment& equipGameZone = {});

} // namespace Tavo::Ludara::Server
