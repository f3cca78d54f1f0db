#include "match/hints/HintsLook.h"

#include "engine/core/View.h"

namespace Tavo::Ludara::HintsLook {

Engine::Text& AddLabel(Engine::View& view, const std::string& text, float fontSize, bool bold, Engine::Color color) {
    view.color = color;
    auto& label = view.AddComponent<Engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.bold = bold;
    label.alignH = Engine::TextAlignH::Center;
    label.alignV = Engine::TextAlignV::Middle;
    label.raycastTarget = false;
    return label;
}

} // namespace Tavo::Ludara::HintsLook
