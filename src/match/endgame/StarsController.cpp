#include "match/endgame/StarsController.h"

#include "app/audio/Audio.h"
#include "app/audio/ClipNames.h"
#include "engine/core/View.h"
#include "match/endgame/EndGameItem.h"
#include "match/endgame/PlacarEndGame.h"

namespace Tavo::Ludara {

void StarsController::Bind() {
    PlacarEndGame* scoreboard = view().GetComponentInParent<PlacarEndGame>();
    placarEndGame = scoreboard;
    const EndGameItem* card = view().GetComponentInParent<EndGameItem>();
    if (scoreboard != nullptr) playerId = card != nullptr ? card->playerId : scoreboard->winnerId;
    const bool rates = CanRate(scoreboard);
    view().SetActive(rates);
    if (rates) Light(scoreboard->RatingOf(playerId));
}

bool StarsController::CanRate(const PlacarEndGame* scoreboard) const {
    return scoreboard != nullptr && scoreboard->IsOnline() && scoreboard->LocalPlayerId() != playerId;
}

void StarsController::OnClickStar(int value) {
    PlacarEndGame* scoreboard = placarEndGame.Get();
    // Only the row's own buttons call this with a rating, and only where one may be given.
    if (!CanRate(scoreboard) || value < 1 || value > static_cast<int>(starButtons.size())) return;
    Kelto::Audio::Play(ClipNames::kClick);
    Light(value);
    scoreboard->SetRating(playerId, value);
}

void StarsController::Light(int value) {
    for (std::size_t i = 0; i < starButtons.size(); ++i) {
        if (auto* star = starButtons[i].Get()) star->view().color = static_cast<int>(i) < value ? kOnColor : kOffColor;
    }
}

} // namespace Tavo::Ludara
