#pragma once
// Deals a match's cards from the server's decks: each round a card of a random category that
// this match has not dealt yet. A category with no card left is dropped from the draw; a card
// without hints cannot be played and is passed over.

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "match/rules/MatchRandom.h"
#include "server/game/referee/MatchServices.h"

namespace Tavo::Ludara::Server {

class CardDealer {
public:
    // `source` must outlive the dealer.
    explicit CardDealer(const CardSource& source) : source_(source) {}

    // None once every category is spent. A `preferred` category (a player chose it) is dealt
    // while it has cards left.
    std::optional<MatchCard> Deal(MatchRandom& random, std::optional<CategoryType> preferred = std::nullopt);
    // The categories that still have cards in the decks.
    std::vector<CategoryType> Categories() const { return source_.Categories(); }

private:
    const CardSource& source_;
    std::set<std::pair<int, int>> dealt_;
};

} // namespace Tavo::Ludara::Server
