#pragma once
// Everything a referee was told, with the times it was told it: the seed and the seats it was
// made with, then each event. The referee's rules depend on nothing else, so a fresh referee fed
// the same log says the same things; the Wire form lets a log be kept as a file or a record.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "net/wire/Object.h"
#include "server/game/referee/MatchTypes.h"

namespace Tavo::Ludara::Server {

class Referee;

enum class MatchEventKind { Start, Request, Advance, Lost, Back, Abandoned };

struct MatchEvent {
    MatchEventKind kind = MatchEventKind::Advance;
    MatchTime at{0};
    // The request of a Request; its tavoId alone for Lost, Back and Abandoned.
    PlayerRequest request;

    bool operator==(const MatchEvent& other) const;
};

class MatchLog {
public:
    MatchLog(std::uint32_t seed, std::vector<MatchSeat> seats) : seed_(seed), seats_(std::move(seats)) {}

    // An Advance right after another replaces it: running the deadlines up to the later time
    // does the same, and a match's log stays short however often the adapter ticks it.
    void Add(MatchEvent event);

    std::uint32_t Seed() const { return seed_; }
    const std::vector<MatchSeat>& Seats() const { return seats_; }
    const std::vector<MatchEvent>& Events() const { return events_; }

    // Feeds every event to `referee`, which must be fresh and made from Seed() and Seats().
    void ReplayInto(Referee& referee) const;

    Wire::Object ToWire() const;
    // None, with one log line, when the object is not a log.
    static std::optional<MatchLog> FromWire(const Wire::Object& object);

private:
    std::uint32_t seed_;
    std::vector<MatchSeat> seats_;
    std::vector<MatchEvent> events_;
};

} // namespace Tavo::Ludara::Server
