#pragma once
// Builds the hints panel: twenty numbered hint buttons in two rows of ten on a rounded panel,
// the five button pictures, and (in the online scene) the overlay that blocks taps on them.

namespace Engine {
class Runtime;
class View;
} // namespace Engine

namespace Tavo::Ludara {

class HintsPanel;

class HintsPanelTemplate {
public:
    static constexpr const char* kName = "HintsPanel";
    // The same-device scene's panel: no click blocker.
    static constexpr const char* kNameLocal = "HintsPanelLocal";
    static constexpr int kClueCount = 20;
    static constexpr int kCluesPerRow = 10;
    static constexpr float kButtonSize = 72;
    static constexpr float kButtonGap = 14;

    // Registers both panels with the runtime's template registry.
    static void Register(Engine::Runtime& runtime);
    static HintsPanel& Build(Engine::View& root, bool withClickBlocker);
};

} // namespace Tavo::Ludara
