#pragma once
// The lobby's wallet on this server: the accounts' energy in the database, through the account
// rules, which know the match cost. A database failure counts as "cannot pay" and is logged, so
// the zone's thread goes on.

#include "server/accounts/AccountService.h"
#include "server/game/lobby/MatchWallet.h"

namespace Tavo::Ludara::Server {

class AccountWallet final : public MatchWallet {
public:
    // `accounts` must outlive the wallet.
    explicit AccountWallet(AccountService& accounts) : accounts_(accounts) {}

    bool CanPay(std::int64_t accountId) override;
    std::optional<std::int64_t> Pay(std::int64_t accountId) override;

private:
    AccountService& accounts_;
};

} // namespace Tavo::Ludara::Server
