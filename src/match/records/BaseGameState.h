#pragma once
// The state of one match, as the panels read it. The online and the same-device match each
// derive one; the panels see only this base, so the same panels serve both.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "match/records/Hint.h"
#include "match/records/Player.h"
#include "match/records/PlayerGuess.h"

namespace Tavo::Ludara {

class BaseGameState {
public:
    static constexpr std::size_t kHintSlots = 20;

    virtual ~BaseGameState() = default;

    std::vector<std::shared_ptr<Player>> players;  // in turn order
    std::uint8_t maxPoints = 0;
    std::shared_ptr<Player> currentPlayer;
    // Online the logged-in user; on one device always the current player.
    std::shared_ptr<Player> thisPlayer;
    // Slot id holds hint id; online an empty slot is a hint nobody has opened yet.
    std::vector<std::optional<Hint>> hints;
    bool isHintSelected = false;

    // The first player with that idTavo (players are matched by it alone), or null.
    std::shared_ptr<Player> GetPlayer(int id) const {
        for (const auto& player : players) {
            if (player && player->idTavo == id) return player;
        }
        return nullptr;
    }

    // Always clears isHintSelected, even when the same player keeps the turn.
    void NextTurn(int nextPlayerId) {
        currentPlayer = GetPlayer(nextPlayerId);
        isHintSelected = false;
    }

    // False while either player is unset.
    bool IsMyTurn() const { return thisPlayer && currentPlayer && thisPlayer->idTavo == currentPlayer->idTavo; }

protected:
    // Derived states keep exactly kHintSlots slots, all empty at first.
    BaseGameState() : hints(kHintSlots) {}

    std::vector<PlayerGuess> guesses;  // of the current round (online)
};

} // namespace Tavo::Ludara
