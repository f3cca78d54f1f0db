#pragma once
// The engine's own shapes, rasterised with smooth edges into white pictures that graphics tint:
// rounded rectangles, circles, ring segments and stars. Sizes are device pixels; each shape is
// drawn from its signed distance, which gives one pixel of anti-aliasing at any size.

#include <memory>

#include "engine/ui/Sprite.h"

namespace Engine::ShapeRaster {

std::shared_ptr<Sprite> RoundedRect(int width, int height, float radius);
std::shared_ptr<Sprite> Circle(int diameter);
// An arc of a ring: thickness as a fraction of the radius (1 is a pie slice), angles in degrees
// clockwise from the top.
std::shared_ptr<Sprite> RingSegment(int diameter, float thickness, float startDegrees, float sweepDegrees);
// A star with `points` tips; innerRatio is the inner corners' radius over the tips'.
std::shared_ptr<Sprite> Star(int diameter, int points, float innerRatio);

// A small rounded square whose corners are `radius` pixels and whose border slices at them, for
// sliced images: one picture serves panels of every size. Cached per radius.
std::shared_ptr<Sprite> RoundedPanel(int radius);

} // namespace Engine::ShapeRaster
