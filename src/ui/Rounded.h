#pragma once
// Rounded panels, the game's basic surface: a shape with rounded corners in one colour.

#include "engine/math/Color.h"
#include "engine/ui/Shape.h"

namespace Engine {
class View;
}

namespace Tavo::Ludara::Ui {

// A rounded panel drawn on the view in `color`, which catches taps.
Engine::Shape& AddRounded(Engine::View& view, Engine::Color color, float radius);
// The same, letting taps through to what lies under it (decoration, backgrounds).
Engine::Shape& AddRoundedBackdrop(Engine::View& view, Engine::Color color, float radius);

} // namespace Tavo::Ludara::Ui
