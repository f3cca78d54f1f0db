#include "ui/Label.h"

#include "engine/core/View.h"
#include "engine/ui/Placement.h"

namespace Tavo::Ludara::Ui {

Engine::Text& AddLabel(Engine::View& view, const std::string& text, const LabelStyle& style) {
    if (style.color) view.color = *style.color;
    auto& label = view.AddComponent<Engine::Text>();
    label.text = text;
    label.fontSize = style.fontSize;
    label.bold = style.bold;
    label.alignH = style.alignH;
    label.alignV = style.alignV;
    label.wrap = style.wrap;
    label.overflow = style.overflow;
    label.raycastTarget = false;
    return label;
}

Engine::Text& Label(Engine::View& parent, const std::string& name, Engine::Vec2 position, Engine::Vec2 size,
                    const std::string& text, const LabelStyle& style) {
    return AddLabel(Engine::Place(parent, name, position, size), text, style);
}

} // namespace Tavo::Ludara::Ui
