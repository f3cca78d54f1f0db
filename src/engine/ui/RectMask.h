#pragma once
// Clips what its view's descendants draw, and where they catch the pointer, to its view's
// rectangle (the viewport of a scroll area). Clipping is axis-aligned: a rotated mask clips to
// the box around it.

#include "engine/core/Component.h"

namespace Engine {

class RectMask : public Component {};

} // namespace Engine
