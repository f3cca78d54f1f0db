#pragma once
// A widget's way to the scene's match controller: its state for the players and the turn, and
// its requests (OnlineRequests) when it is the online one. Looked up on first use and watched.

#include "engine/core/Runtime.h"
#include "match/controller/BaseGameController.h"
#include "match/controller/ControllerLookup.h"
#include "online/cards/OnlineRequests.h"

namespace Tavo::Ludara {

class OnlineLink {
public:
    BaseGameState* State(Engine::Runtime& runtime) {
        BaseGameController* controller = lookup_.Get(runtime);
        return controller != nullptr ? controller->gameState.get() : nullptr;
    }
    BaseGameController* Controller(Engine::Runtime& runtime) { return lookup_.Get(runtime); }
    OnlineRequests* Requests(Engine::Runtime& runtime) { return dynamic_cast<OnlineRequests*>(lookup_.Get(runtime)); }
    bool IsMyTurn(Engine::Runtime& runtime) {
        const BaseGameState* state = State(runtime);
        return state != nullptr && state->IsMyTurn();
    }

private:
    ControllerLookup lookup_;
};

} // namespace Tavo::Ludara
