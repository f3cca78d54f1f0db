#pragma once
// Builds the hint viewer: a card with a closed face (its back, a question mark) and an open face
// (the hint's title on a tag, its text and the guess line), both on the same spot so that
// turning one edge-on and the other to the front flips the card.

namespace Engine {
class Runtime;
class View;
} // namespace Engine

namespace Tavo::Ludara {

class HintViewerPanel;

class HintViewerPanelTemplate {
public:
    static constexpr const char* kName = "HintViewerPanel";
    static constexpr float kWidth = 860;
    static constexpr float kHeight = 360;

    static void Register(Engine::Runtime& runtime);
    static HintViewerPanel& Build(Engine::View& root);
};

} // namespace Tavo::Ludara
