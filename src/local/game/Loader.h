#pragma once
// Carries a prepared same-device match into the "GameLocal" scene: whoever starts the match puts
// a Loader on a view named "Loader" and changes scene; the match controller takes the state and
// destroys the carrier.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "local/game/LocalGameState.h"

namespace Tavo::Ludara {

class Loader : public Engine::Component {
public:
    static constexpr const char* kViewName = "Loader";

    std::shared_ptr<LocalGameState> gameState;
    // The deck's cards not yet played in this series of matches; empty stands for all of them.
    std::vector<int> avaiableCardsId;

    // A new carrier on a view of its own, already kept through the coming scene change.
    static Loader& Create(std::shared_ptr<LocalGameState> state, std::vector<int> cardsLeft = {});

protected:
    // Kept from the moment it wakes: the scene change usually comes at the end of the same frame,
    // before a Start would run.
    void Awake() override;
};

} // namespace Tavo::Ludara
