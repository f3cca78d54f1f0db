#include "match/hints/HintViewerPanel.h"

#include "engine/tween/Tweens.h"

namespace Tavo::Ludara {

void HintViewerPanel::Awake() {
    // Hidden until the controller brings the match in, which scales the viewer up to 1.
    view().localScale = Engine::Vec3{0, 0, 0};
    if (Engine::View* open = hintSelected.Get()) open->localEulerAngles = kFaceEdgeOn;
}

bool HintViewerPanel::IsTurning() const {
    const auto turning = [](const Engine::Weak<Engine::View>& face) {
        return face && Engine::Tweens::IsTweening(*face.Get());
    };
    return turning(hintNotSelected) || turning(hintSelected);
}

void HintViewerPanel::FinishTurns() {
    // Completing the first half-turn starts the second from its completion, so repeat until
    // both faces rest; two passes cover the longest chain (two half-turns).
    for (int pass = 0; pass < 3 && IsTurning(); ++pass) {
        if (Engine::View* closed = hintNotSelected.Get()) Engine::Tweens::Complete(*closed);
        if (Engine::View* open = hintSelected.Get()) Engine::Tweens::Complete(*open);
    }
}

void HintViewerPanel::Flip(Engine::View& from, Engine::View& to) {
    Engine::Weak<Engine::View> next = &to;
    Engine::Tweens::LocalRotate(from, kFaceEdgeOn, TIME_ROTATION).SetLink(*this).OnComplete([next] {
        if (Engine::View* face = next.Get()) Engine::Tweens::LocalRotate(*face, kFaceShown, TIME_ROTATION);
    });
}

void HintViewerPanel::ShowCluePanel(int hintId, const std::string& hint, const std::string& hintGuess) {
    if (IsTurning()) FinishTurns();
    if (Engine::Text* title = textHintTitle.Get()) title->text = "Dica " + std::to_string(hintId + 1);
    if (Engine::Text* body = textHint.Get()) body->text = hint;
    if (Engine::Text* guess = textHintGuess.Get()) guess->text = hintGuess;
    Engine::View* closed = hintNotSelected.Get();
    Engine::View* open = hintSelected.Get();
    if (closed != nullptr && open != nullptr) {
        // Already open: the open face turns away and back with the new hint. Turning to the
        // closed face instead would leave a shown hint hidden behind the card's back.
        if (!isActive) Flip(*closed, *open);
        else Flip(*open, *open);
    }
    isActive = true;
}

void HintViewerPanel::HideCluePanel() {
    if (!isActive || IsTurning()) return;
    isActive = false;
    Engine::View* closed = hintNotSelected.Get();
    Engine::View* open = hintSelected.Get();
    if (closed == nullptr || open == nullptr) return;
    Engine::Tweens::LocalRotate(*open, kFaceEdgeOn, TIME_ROTATION).SetLink(*this);
    Engine::Tweens::LocalRotate(*closed, kFaceShown, TIME_ROTATION).SetDelay(TIME_ROTATION).SetLink(*this);
}

} // namespace Tavo::Ludara
