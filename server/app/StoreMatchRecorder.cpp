#include "server/app/StoreMatchRecorder.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/core/Log.h"
#include "server/accounts/GameEconomy.h"

namespace Tavo::Ludara::Server {
namespace {

constexpr const char* kLogTag = "MatchRecorder";

// Scoreboard positions as the players saw them: by points, most first, equal points sharing a
// position and the next one following on (50, 30, 30, 10 are 1, 2, 2, 3).
std::vector<int> Positions(const std::vector<SeatResult>& seats) {
    std::vector<std::size_t> order(seats.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return seats[a].points > seats[b].points; });
    std::vector<int> positions(seats.size());
    int position = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i == 0 || seats[order[i]].points != seats[order[i - 1]].points) ++position;
        positions[order[i]] = position;
    }
    return positions;
}

MatchRecord Record(const MatchResult& result, UnixMillis endedAt) {
    MatchRecord record{result.roomName, endedAt - result.length.count(), endedAt, result.rounds, {}};
    const std::vector<int> positions = Positions(result.seats);
    for (std::size_t i = 0; i < result.seats.size(); ++i) {
        const SeatResult& seat = result.seats[i];
        record.seats.push_back(MatchSeatRecord{seat.accountId, seat.points, positions[i], seat.winner, seat.abandoned,
                                               seat.bot,
                                               GameEconomy::ExperienceFor(seat.points, seat.winner, seat.abandoned)});
    }
    return record;
}

// Victories and experience only grow, so neither the level nor the rank ever falls.
void Progress(AccountProgress& totals) {
    totals.level = GameEconomy::LevelFor(totals.points).id;
    totals.patente = GameEconomy::PatenteFor(totals.victories, totals.points);
}

} // namespace

void StoreMatchRecorder::Record(const MatchResult& result) {
    try {
        const std::int64_t id = store_.RecordMatch(Server::Record(result, clock_()), Progress);
        Platform::Log::Info(Platform::Log::TaggedLine(kLogTag, "match " + std::to_string(id) + " of room " +
                                                                    result.roomName + " recorded with " +
                                                                    std::to_string(result.seats.size()) + " seats"));
    } catch (const std::exception& failure) {
        Platform::Log::Error(Platform::Log::TaggedLine(
            kLogTag, "the match of room " + result.roomName + " could not be recorded: " + failure.what()));
    }
}

} // namespace Tavo::Ludara::Server
