#pragma once
// The hint viewer: a two-faced card that shows one hint at a time. The closed face
// (`hintNotSelected`) is the card as it looks with no hint shown; the open face (`hintSelected`)
// carries the hint's title, text and guess line. A face is shown at local rotation (0, 0, 0) and
// hidden edge-on at (0, 90, 0); switching faces is two half-turns of TIME_ROTATION each, one
// face after the other, so the card seems to flip.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/View.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"

namespace Tavo::Ludara {

class HintViewerPanel : public Engine::Component {
public:
    static constexpr float TIME_ROTATION = 0.25f;
    static constexpr Engine::Vec3 kFaceShown{0, 0, 0};
    static constexpr Engine::Vec3 kFaceEdgeOn{0, 90, 0};

    Engine::Weak<Engine::View> hintNotSelected;
    Engine::Weak<Engine::View> hintSelected;
    Engine::Weak<Engine::Text> textHintTitle;
    Engine::Weak<Engine::Text> textHint;
    Engine::Weak<Engine::Text> textHintGuess;

    // The viewer is showing a hint (the open face is, or is turning to be, in front).
    bool isActive = false;

    // Shows hint number hintId (from 0, titled "Dica 1" for 0). A turn still running is
    // finished first, so the new turn starts from resting faces.
    void ShowCluePanel(int hintId, const std::string& hint, const std::string& hintGuess);
    // Turns back to the closed face; does nothing when closed already or while a face turns.
    void HideCluePanel();
    // Either face is in the middle of a turn (a delayed turn counts).
    bool IsTurning() const;

protected:
    void Awake() override;

private:
    void FinishTurns();
    void Flip(Engine::View& from, Engine::View& to);
};

} // namespace Tavo::Ludara
