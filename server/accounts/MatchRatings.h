#pragma once
// The ratings players give each other after a match: one to five stars, by the author that the
// session vouches for (never the author a body claims), only between two players the recorded
// match seated, never of oneself. A second rating of the same player for the same match replaces
// the first, as a later tap on the stars does. Each refusal gets one log line with its reason.

#include <cstdint>
#include <string>
#include <vector>

#include "server/accounts/AccountService.h"
#include "server/store/AccountStore.h"

namespace Tavo::Ludara::Server {

struct RatingSubmission {
    std::string room;
    std::int64_t claimedAuthor = 0;
    std::int64_t rated = 0;
    int rating = 0;
};

struct RatingTally {
    int stored = 0;
    int refused = 0;
};

class MatchRatings {
public:
    static constexpr int kLowest = 1;
    static constexpr int kHighest = 5;
    // More than a table seats: a bigger batch is refused whole.
    static constexpr std::size_t kMaxBatch = 16;

    MatchRatings(AccountStore& store, AccountClock clock = SystemNow) : store_(store), clock_(std::move(clock)) {}

    RatingTally Submit(std::int64_t authorId, const std::vector<RatingSubmission>& ratings);

private:
    // Empty when stored, otherwise why not.
    std::string Refusal(std::int64_t authorId, const RatingSubmission& rating);

    AccountStore& store_;
    AccountClock clock_;
};

} // namespace Tavo::Ludara::Server
