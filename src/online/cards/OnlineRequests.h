#pragma once
// What the online match's widgets ask of the match controller: the card uses, the out-of-turn
// guess's typing, the special hint's target and the roulette's stop. The online controller
// implements it beside BaseGameController, so a widget reaches it through the scene's controller
// (OnlineLink) and the controller's wiring is its own methods.

#include <string>

#include "match/records/CategoryType.h"

namespace Tavo::Ludara {

class OnlineRequests {
public:
    virtual ~OnlineRequests() = default;
    virtual void CancelQuestionRequest() = 0;
    virtual void ChooseCategoryRequest(CategoryType category) = 0;
    virtual void AnytimeGuessRequest() = 0;
    virtual void TypingRequest(const std::string& text) = 0;
    // The target the chooser points at in the carousel, and the one confirmed.
    virtual void SpecialHintTargetRequest(int playerId) = 0;
    virtual void SpecialHintConfirmRequest(int playerId) = 0;
    virtual void RouletteClickRequest() = 0;
};

} // namespace Tavo::Ludara
