#pragma once

namespace Engine {
class View;
}

namespace Tavo::Ludara {

class CircleAlphaAlert;

// A circle of twenty alternating segments centred on `parent`, hidden (scale 0) until Show.
CircleAlphaAlert& MakeCircleAlpha(Engine::View& parent);

} // namespace Tavo::Ludara
