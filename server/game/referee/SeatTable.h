#pragma once
// The seats of one match in turn order and what the referee keeps for each: points, power-up
// cards held, and whether its player is connected, dropped (with the time its seat is kept
// until) or gone for good. It answers the turn-order questions (who plays next, who still
// hears the match) and the two that stop a match: must it wait, must it end.

#include <optional>
#include <vector>

#include "match/rules/MatchRandom.h"
#include "server/game/referee/MatchTypes.h"
#include "server/game/referee/PowerUpHand.h"

namespace Tavo::Ludara::Server {

enum class SeatStatus { Connected, Lost, Abandoned };

struct Seat {
    MatchSeat player;
    int points = 0;
    SeatStatus status = SeatStatus::Connected;
    MatchTime keptUntil{0};  // while Lost: when the seat is given up
    PowerUpHand cards;
};

class SeatTable {
public:
    explicit SeatTable(std::vector<MatchSeat> players);

    // Shuffles the turn order.
    void DrawOrder(MatchRandom& random);

    const std::vector<Seat>& Seats() const { return seats_; }
    Seat* Find(int tavoId);
    const Seat* Find(int tavoId) const;
    std::vector<int> Order() const;

    // `tavoId` when connected, else the next connected seat after it in turn order; none when
    // nobody is connected.
    std::optional<int> ConnectedFrom(int tavoId) const;
    // The next connected seat after `tavoId`, cycling; `tavoId` itself when it is the only one.
    std::optional<int> NextConnectedAfter(int tavoId) const;
    // Every connected seat but `tavoId`, in turn order.
    std::vector<int> ConnectedExcept(int tavoId) const;

    // The dropped seat whose window closes first, if any.
    const Seat* FirstToGiveUp() const;

    // Bots may not play on while every person (not bot) at the table is away: they would score
    // unseen.
    bool MustWait() const;
    // The match is over once fewer than two seats are still connected (nobody plays alone), or
    // once every person has left a table that had people.
    bool MustEnd() const;

private:
    int Count(bool (*counts)(const Seat&)) const;

    std::vector<Seat> seats_;
};

} // namespace Tavo::Ludara::Server
