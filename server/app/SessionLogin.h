#pragma once
// The game zones' login check on this server: a zone login carries the web API session token in
// its params ("Token"); a valid, unexpired token admits the account under its nickname, with its
// user variables set from the account. Anything else is refused.

#include "server/accounts/AccountService.h"
#include "server/game/ZoneConfig.h"

namespace Tavo::Ludara::Server {

// Refusal code of a login whose token vouches for no account.
inline constexpr int kInvalidSessionCode = 4;

// The hook reads the accounts through `accounts`, which must outlive the game server.
LoginHook SessionTokenLogin(AccountService& accounts);

} // namespace Tavo::Ludara::Server
