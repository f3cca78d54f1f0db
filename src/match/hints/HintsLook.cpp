#include "match/hints/HintsLook.h"

#include "engine/core/View.h"

namespace Tavo::Ludara::HintsLook {

Engine::Shape& AddRounded(Engine::View& view, Engine::Color color, float radius) {
    view.color = color;
    auto& shape = view.AddComponent<Engine::Shape>();
    shape.cornerRadius = radius;
    shape.raycastTarget = false;
    return shape;
}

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
