#pragma once
// The bots that fill ranked rooms, as accounts of the database flagged as bots: existing ones
// not seated elsewhere are taken first, in order of creation, and new ones are created when too
// few are free, with a nickname of BotNicknames, an offered avatar and the profile a new player
// starts with. A bot has no usable password and the account rules never let one log in. A
// database failure is logged and gives fewer bots than asked for.

#include <cstddef>
#include <optional>

#include "server/accounts/AccountService.h"
#include "server/game/referee/MatchServices.h"
#include "server/store/AccountStore.h"

namespace Tavo::Ludara::Server {

class StoreBotRoster final : public BotRoster {
public:
    // `store` must outlive the roster.
    explicit StoreBotRoster(AccountStore& store, AccountClock clock = SystemNow)
        : store_(store), clock_(std::move(clock)) {}

    std::vector<BotAccount> Take(int count, const std::set<std::int64_t>& busy) override;

private:
    // The bot of nickname n, or none when a player already has that nickname.
    std::optional<AccountRecord> Create(std::size_t n);

    AccountStore& store_;
    AccountClock clock_;
};

} // namespace Tavo::Ludara::Server
