#pragma once
// An account's recorded matches as the profile's history reads them (`Partida` rows): the match
// seen from that account (won, position, when) and every participant with its profile as it is
// now. Avatars go out as stored (a picture name), so each client resolves them with its own
// picture hosts.

#include <cstdint>
#include <vector>

#include "account/records/Partida.h"
#include "server/store/AccountStore.h"

namespace Tavo::Ludara::Server {

// The history's length: the profile shows the latest matches only.
inline constexpr int kHistoryLength = 20;

std::vector<Partida> PartidaRows(const std::vector<PastMatch>& matches, std::int64_t accountId);

} // namespace Tavo::Ludara::Server
