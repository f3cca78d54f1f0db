#pragma once
// Deals a match's cards from the server's decks: each round a card of a random category that
// this match has not dealt yet. A category with no card left is dropped from the draw; a card
// without hints cannot be played and is passed over.

#include <optional>
#include <set>
#include <utility>

#include "match/rules/MatchRandom.h"
#include "server/game/referee/MatchServices.h"

namespace Tavo::Ludara::Server {

class CardDealer {
public:
    // `source` must outlive the dealer.
    explicit CardDealer(const CardSource& source) : source_(source) {}

    // None once every category is spent.
    std::optional<MatchCard> Deal(MatchRandom& random);

private:
    const CardSource& source_;
    std::set<std::pair<int, int>> dealt_;
};

} // namespace Tavo::Ludara::Server
