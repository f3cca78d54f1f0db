#pragma once
// What the two match scenes (online and on one device) are both built from: the templates of the
// match panels, the holders that place a panel within the screen, and the way out that takes the
// panels off screen between rounds.

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"

namespace Engine {
class Runtime;
}

namespace Tavo::Ludara {

class HintViewerPanel;
class HintsPanel;
class InputFieldPanel;
class PlayerStrip;
class Subheader;

namespace MatchSceneParts {

// The panels' vertical places off screen, and how long the way out takes.
inline constexpr float kStripHiddenY = 52;
inline constexpr float kStripMoveSeconds = 0.4f;
inline constexpr float kHideSeconds = 1;
inline constexpr float kViewerFadeOutSeconds = 0.5f;

// Registers the header, banner, hints panel and viewer, guess panel, strip, answer popups,
// end-of-match canvas and popup templates.
void RegisterTemplates(Engine::Runtime& runtime);

// An empty child at `position`, scaled, for a panel to sit in.
Engine::View& Holder(Engine::View& parent, const char* name, Engine::Vec3 position, float scale = 1);

// The template's component of type T (on its root or below), or null when it was not made.
template <typename T>
T* Make(Engine::TemplateRegistry& templates, const char* name, Engine::View& parent) {
    Engine::View* root = templates.Create(name, &parent);
    return root != nullptr ? root->GetComponentInChildren<T>(true) : nullptr;
}

// The hints panel (from the template `hintsTemplate`) and the hint viewer, side by side between
// the banner and the guess panel, each in a holder of its own; the viewer starts transparent.
// Their own places are those of a match at a table: a single player's match moves them within
// the same holders.
struct HintsAndViewer {
    HintsPanel* hints = nullptr;
    HintViewerPanel* viewer = nullptr;
};
HintsAndViewer BuildHintsAndViewer(Engine::TemplateRegistry& templates, Engine::View& canvasGame, const char* hintsTemplate);

struct Panels {
    Engine::Weak<PlayerStrip> strip;
    Engine::Weak<HintsPanel> hints;
    Engine::Weak<Subheader> subheader;
    Engine::Weak<InputFieldPanel> guess;
    Engine::Weak<HintViewerPanel> viewer;
};

// Takes the panels out at once: the strip up, the hints turned away, the banner shrunk and its
// premium mark hidden, the guess panel down to `guessHiddenY`, the viewer shrunk and faded.
void HidePanels(const Panels& panels, float guessHiddenY);

} // namespace MatchSceneParts
} // namespace Tavo::Ludara
