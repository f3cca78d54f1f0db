#pragma once
// The web API's endpoints about finished matches, both for a logged-in player only (the session
// token in the "viravuz" header): "AddRating", the ratings given on the scoreboard (a JSON list
// of RatingModel, answered with how many were stored), and "UserDetailsPartidas", a player's
// recent matches (a list of Partida). The author of a rating is always the token's account.

#include "server/accounts/AccountService.h"
#include "server/accounts/MatchRatings.h"
#include "server/http/HttpRouter.h"
#include "server/store/AccountStore.h"

namespace Tavo::Ludara::Server {

class MatchApi {
public:
    // `accounts` and `store` must outlive this object, which must outlive the service.
    MatchApi(AccountService& accounts, AccountStore& store, AccountClock clock = SystemNow)
        : accounts_(accounts), store_(store), ratings_(store, std::move(clock)) {}

    void Mount(HttpRouter& router);

private:
    HttpAnswer AddRating(const IncomingRequest& request);
    HttpAnswer MatchHistory(const IncomingRequest& request);

    AccountService& accounts_;
    AccountStore& store_;
    MatchRatings ratings_;
};

} // namespace Tavo::Ludara::Server
