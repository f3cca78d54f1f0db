// GameController: bringing the match panels in at a round's start and taking them out between
// rounds and at the end, all at once, each with its own delay, duration and ease.

#include "engine/tween/Tweens.h"
#include "match/guess/InputFieldPanel.h"
#include "match/hints/HintViewerPanel.h"
#include "match/hints/HintsPanel.h"
#include "match/players/PlayerStrip.h"
#include "match/scene/MatchSceneParts.h"
#include "online/cards/PowerUpPanel.h"
#include "online/match/GameController.h"

namespace Tavo::Ludara {
namespace {

using Engine::Ease;
namespace Tweens = Engine::Tweens;

template <typename Component>
Engine::View* ViewOf(const Engine::Weak<Component>& component) {
    return component ? &component->view() : nullptr;
}

} // namespace

void GameController::ShowGame(bool forced) {
    if (Engine::View* strip = ViewOf(playerStrip)) {
        Tweens::AnchorPosY(*strip, kStripShownY, kStripSeconds).SetDelay(kStripShowDelay).SetEase(Ease::InOutQuad).OnComplete([this] {
            // The point of the last round's right answer blinks once the strip is back.
            if (playerIdBlinkPoint > 0 && playerStrip) {
                playerStrip->UpdatePoints(playerIdBlinkPoint);
                playerIdBlinkPoint = -1;
            }
        });
    }
    if (hintsPanel) hintsPanel->StartRoutine(hintsPanel->Show(forced));
    if (Engine::View* guess = ViewOf(inputFieldPanel)) {
        Tweens::LocalMoveY(*guess, kGuessShownY, kGuessShowSeconds).SetDelay(kPanelsShowDelay).SetEase(Ease::InOutQuad);
    }
    if (Engine::View* viewer = ViewOf(hintViewerPanel)) {
        Tweens::Scale(*viewer, 1, kViewerGrowSeconds).SetDelay(kPanelsShowDelay).SetEase(Ease::InOutQuad);
        Tweens::FadeGroup(*viewer, 1, kViewerFadeInSeconds).SetDelay(kPanelsShowDelay);
    }
    if (bgTimer) Tweens::LocalMoveY(*bgTimer.Get(), kTimerShownY, kTimerShowSeconds).SetDelay(kPanelsShowDelay).SetEase(Ease::InOutQuad);
    if (Engine::View* cards = ViewOf(powerUpPanel)) {
        Tweens::LocalMoveY(*cards, kPowerUpShownY, kPowerUpShowSeconds).SetDelay(kPanelsShowDelay).SetEase(Ease::InOutQuad);
    }
    if (forced) Tweens::CompleteAll();
}

void GameController::HideGame() {
    HideAnswerPopups();
    HideSpecialHint();
    if (Engine::View* cards = ViewOf(powerUpPanel)) Tweens::LocalMoveY(*cards, kPowerUpHiddenY, MatchSceneParts::kHideSeconds).SetEase(Ease::InOutQuad);
    MatchSceneParts::HidePanels({playerStrip, hintsPanel, subheader, inputFieldPanel, hintViewerPanel}, kGuessHiddenY);
    if (bgTimer) Tweens::LocalMoveY(*bgTimer.Get(), kTimerHiddenY, kTimerHideSeconds).SetEase(Ease::InOutQuad);
}

} // namespace Tavo::Ludara
