#pragma once
// The zones this server serves, defined in code: "Ludara" (lobby, waiting rooms and matches; a
// client may write its "avatar" user variable) and "LudaraFriends" (the buddy list). Both take
// the login hook that checks an account; the commands of their extensions come with the lobby,
// match and buddy-list features.

#include <vector>

#include "server/game/ZoneConfig.h"

namespace Tavo::Ludara::Server {

inline constexpr const char* kGameZoneName = "Ludara";
inline constexpr const char* kFriendsZoneName = "LudaraFriends";

std::vector<ZoneConfig> LudaraZones(const LoginHook& login);

} // namespace Tavo::Ludara::Server
