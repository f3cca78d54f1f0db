#pragma once
// The series of cards drawn from one deck across the matches played on it: every card is drawn
// once, uniformly among those left, before any is drawn again. When the cards left run out the
// series starts over with the whole deck, leaving out the card just drawn so no card comes twice
// in a row. Cards are named by their numbers, so the deck's storage is not the series' business.

#include <optional>
#include <vector>

#include "match/rules/MatchRandom.h"

namespace Tavo::Ludara {

class CardSeries {
public:
    CardSeries() = default;
    // deckCardIds: every card of the deck, in deck order. avaiableCardsId: the cards not played
    // yet in this series; empty stands for all of them. A number not in the deck is skipped when
    // it comes up.
    CardSeries(std::vector<int> deckCardIds, std::vector<int> avaiableCardsId);

    // The next card's number; none only when the deck has no cards.
    std::optional<int> Draw(MatchRandom& random);

    const std::vector<int>& avaiableCardsId() const { return avaiableCardsId_; }

private:
    void StartOver();
    bool InDeck(int id) const;

    std::vector<int> deckCardIds_;
    std::vector<int> avaiableCardsId_;
    std::optional<int> lastDrawn_;
};

} // namespace Tavo::Ludara
