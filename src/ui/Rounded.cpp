#include "ui/Rounded.h"

#include "engine/core/View.h"

namespace Tavo::Ludara::Ui {

Engine::Shape& AddRounded(Engine::View& view, Engine::Color color, float radius) {
    view.color = color;
    auto& shape = view.AddComponent<Engine::Shape>();
    shape.cornerRadius = radius;
    return shape;
}

Engine::Shape& AddRoundedBackdrop(Engine::View& view, Engine::Color color, float radius) {
    Engine::Shape& shape = AddRounded(view, color, radius);
    shape.raycastTarget = false;
    return shape;
}

} // namespace Tavo::Ludara::Ui
