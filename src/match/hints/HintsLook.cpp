#include "match/hints/HintsLook.h"

#include "engine/core/View.h"

namespace Tavo::Ludara::HintsLook {

Engine::View& Place(Engine::View& parent, const std::string& name, Engine::Vec2 position, Engine::Vec2 size) {
    Engine::View& view = parent.CreateChild(name);
    view.sizeDelta = size;
    view.anchoredPosition = position;
    return view;
}

Engine::View& Fill(Engine::View& parent, const std::string& name, float inset) {
    Engine::View& view = parent.CreateChild(name);
    view.anchorMin = {0, 0};
    view.anchorMax = {1, 1};
    view.sizeDelta = {-2 * inset, -2 * inset};
    return view;
}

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
