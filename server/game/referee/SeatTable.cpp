/*
 * Keeps the seats of a match in one vector whose order is the turn order, and answers questions
 * about play by walking it. Nothing is cached: the answers follow from each seat's status and
 * keptUntil, which callers can change through the mutable Find. DrawOrder rearranges the seats in
 * place, so a pointer obtained before it may refer to another player afterwards.
 */
#include "server/game/referee/SeatTable.h"

#include <algorithm>
#include <utility>

namespace Tavo::Ludara::Server {

namespace {

bool IsConnected(const Seat& seat) { return seat.status == SeatStatus::Connected; }
bool IsInMatch(const Seat& seat) { return seat.status != SeatStatus::Abandoned; }
bool IsPerson(const Seat& seat) { return !seat.player.bot; }
bool IsConnectedPerson(const Seat& seat) { return IsPerson(seat) && IsConnected(seat); }
bool IsPersonInMatch(const Seat& seat) { return IsPerson(seat) && IsInMatch(seat); }

// One search for both constnesses.
template <typename Seats>
auto FindIn(Seats& seats, int tavoId) -> decltype(&seats.front()) {
    // The result points into the vector itself, so callers can edit the seat or work out its
    // index.
    auto found = std::find_if(seats.begin(), seats.end(),
                              [tavoId](const Seat& seat) { return seat.player.tavoId == tavoId; });
    return found == seats.end() ? nullptr : &*found;
}

} // namespace

SeatTable::SeatTable(std::vector<MatchSeat> players) {
    seats_.reserve(players.size());
    for (MatchSeat& player : players) {
        Seat& seat = seats_.emplace_back();
        seat.player = std::move(player);
    }
}

void SeatTable::DrawOrder(MatchRandom& random) {
    // Fisher-Yates from the back: slot i - 1 swaps with one of the first i seats, itself included,
    // and is then final.
    for (std::size_t i = seats_.size(); i > 1; --i) {
        std::swap(seats_[i - 1], seats_[random.Below(i)]);
    }
}

Seat* SeatTable::Find(int tavoId) { return FindIn(seats_, tavoId); }

const Seat* SeatTable::Find(int tavoId) const { return FindIn(seats_, tavoId); }

std::vector<int> SeatTable::Order() const {
    std::vector<int> order;
    for (const Seat& seat : seats_) {
        order.push_back(seat.player.tavoId);
    }
    return order;
}

std::optional<int> SeatTable::ConnectedFrom(int tavoId) const {
    const Seat* seat = Find(tavoId);
    if (seat != nullptr && IsConnected(*seat)) {
        return tavoId;
    }
    return NextConnectedAfter(tavoId);
}

std::optional<int> SeatTable::NextConnectedAfter(int tavoId) const {
    const std::size_t count = seats_.size();
    // With three seats and an unknown number, start is 2, so the first step looks at (2 + 1) % 3 =
    // 0. On an empty table the loop below never runs, so the modulo by zero is not reached.
    const Seat* at = Find(tavoId);
    // An unknown number starts the search at the first seat.
    const std::size_t start = at == nullptr ? count - 1 : static_cast<std::size_t>(at - seats_.data());
    // Running up to count, not count - 1, brings the search back to the starting seat last, which
    // is how a lone connected player follows itself.
    for (std::size_t step = 1; step <= count; ++step) {
        const Seat& seat = seats_[(start + step) % count];
        if (IsConnected(seat)) {
            return seat.player.tavoId;
        }
    }
    return std::nullopt;
}

std::vector<int> SeatTable::ConnectedExcept(int tavoId) const {
    std::vector<int> others;
    for (const Seat& seat : seats_) {
        if (IsConnected(seat) && seat.player.tavoId != tavoId) {
            others.push_back(seat.player.tavoId);
        }
    }
    return others;
}

const Seat* SeatTable::FirstToGiveUp() const {
    const Seat* first = nullptr;
    for (const Seat& seat : seats_) {
        // The strict comparison leaves a tie with the seat that comes earlier in turn order.
        if (seat.status == SeatStatus::Lost && (first == nullptr || seat.keptUntil < first->keptUntil)) {
            first = &seat;
        }
    }
    return first;
}

bool SeatTable::MustWait() const {
    // Lost seats do not count as connected here. The check on IsPerson keeps a table made up of
    // bots alone from waiting for people it never had.
    return Count(IsConnected) < 2 || (Count(IsPerson) > 0 && Count(IsConnectedPerson) == 0);
}

bool SeatTable::MustEnd() const {
    // Unlike MustWait, this still counts Lost seats: a dropped player holds the match open until
    // the seat becomes Abandoned.
    return Count(IsInMatch) < 2 || (Count(IsPerson) > 0 && Count(IsPersonInMatch) == 0);
}

int SeatTable::Count(bool (*counts)(const Seat&)) const {
    return static_cast<int>(std::count_if(seats_.begin(), seats_.end(), counts));
}

} // namespace Tavo::Ludara::Server
