#pragma once
// Where this server records a finished match: the account database, in one short transaction on
// the zone's strand (a few rows; the store's lock is held only for single statements elsewhere).
// Each seat, bots included, gets its position on the scoreboard, the experience of the match and
// the totals that follow, with the level and rank of GameEconomy. A database failure is logged
// and the match goes unrecorded; the zone goes on.

#include "server/accounts/AccountService.h"
#include "server/game/referee/MatchServices.h"
#include "server/store/AccountStore.h"

namespace Tavo::Ludara::Server {

class StoreMatchRecorder final : public MatchRecorder {
public:
    // `store` must outlive the recorder.
    explicit StoreMatchRecorder(AccountStore& store, AccountClock clock = SystemNow)
        : store_(store), clock_(std::move(clock)) {}

    void Record(const MatchResult& result) override;

private:
    AccountStore& store_;
    AccountClock clock_;
};

} // namespace Tavo::Ludara::Server
