#pragma once
// The row of five star buttons ("stars", each named "starButtons") that rates one player.

#include "engine/math/Vector.h"

namespace Engine {
class View;
}

namespace Tavo::Ludara {

class StarsController;

namespace StarsControllerTemplate {

// A row of stars `starSize` units across, anchored at `anchor` of the parent, its centre at
// `position` from there.
StarsController& Build(Engine::View& parent, Engine::Vec2 anchor, Engine::Vec2 position, float starSize);

} // namespace StarsControllerTemplate
} // namespace Tavo::Ludara
