/*
 * Takes a batch of ratings through Submit, which hands each one to Refusal and counts the result.
 * Refusal both checks and stores: an empty string means the store took the rating, and any other
 * text is the reason that gets logged. Entries are handled one by one, so a refused one does not
 * stop those after it.
 */
#include "server/accounts/MatchRatings.h"

#include "platform/core/Log.h"
#include "server/http/LogSafeText.h"

namespace Tavo::Ludara::Server {
namespace {

constexpr const char* kLogTag = "Ratings";
// Room names are the server's own and short; anything longer cannot name a recorded match.
constexpr std::size_t kMaxRoomBytes = 64;

void LogRefusal(std::int64_t authorId, const std::string& why) {
    Platform::Log::Info(Platform::Log::TaggedLine(kLogTag, "a rating by account " + std::to_string(authorId) +
                                                               " refused: " + why));
}

} // namespace

RatingTally MatchRatings::Submit(std::int64_t authorId, const std::vector<RatingSubmission>& ratings) {
    // A batch of 17 is refused before an entry is looked at: 0 stored, 17 refused, and a single
    // log line.
    if (ratings.size() > kMaxBatch) {
        LogRefusal(authorId, std::to_string(ratings.size()) + " ratings in one batch");
        return RatingTally{0, static_cast<int>(ratings.size())};
    }
    RatingTally tally;
    for (const RatingSubmission& rating : ratings) {
        const std::string why = Refusal(authorId, rating);
        if (why.empty()) {
            ++tally.stored;
        } else {
            ++tally.refused;
            LogRefusal(authorId, why);
        }
    }
    return tally;
}

std::string MatchRatings::Refusal(std::int64_t authorId, const RatingSubmission& rating) {
    if (rating.claimedAuthor != authorId) {
        return "it claims account " + std::to_string(rating.claimedAuthor) + " as its author";
    }
    if (rating.rating < kLowest || rating.rating > kHighest) return "rating " + std::to_string(rating.rating);
    if (rating.rated == authorId) return "a rating of oneself";
    if (rating.room.empty() || rating.room.size() > kMaxRoomBytes) return "no usable room name";
    // The checks above need no store, so malformed entries cost no store call.
    switch (store_.AddRating(RatingRecord{authorId, rating.rated, rating.room, rating.rating, clock_()})) {
    case RatingOutcome::Stored:
        return {};
    case RatingOutcome::UnknownRoom:
        return "no recorded match in room \"" + LogSafeText(rating.room) + "\"";
    case RatingOutcome::NotInMatch:
        return "account " + std::to_string(rating.rated) + " and its author did not play together in room \"" +
               LogSafeText(rating.room) + "\"";
    }
    // Reached only for a value outside the three cases; being non-empty, it makes Submit count a
    // refusal.
    return "an unknown outcome";
}

} // namespace Tavo::Ludara::Server
