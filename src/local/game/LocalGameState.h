#pragma once
// The state of a same-device match: the seated players and the deck being played. The card the
// set-up screen drew is kept for the record; the controller draws the rounds' cards itself.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "local/records/Card.h"
#include "local/records/Deck.h"
#include "match/records/BaseGameState.h"

namespace Tavo::Ludara {

class LocalGameState : public BaseGameState {
public:
    // The same player objects, in the same order; every hint slot empty until a round starts.
    LocalGameState(std::vector<std::shared_ptr<Player>> seatedPlayers, std::shared_ptr<Player> firstPlayer, Card firstCard,
                   Deck playedDeck)
        : card(std::move(firstCard)), deck(std::move(playedDeck)) {
        players = std::move(seatedPlayers);
        currentPlayer = std::move(firstPlayer);
    }

    Card card;
    Deck deck;
};

} // namespace Tavo::Ludara
