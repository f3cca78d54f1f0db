#pragma once
// An axis-aligned rectangle on the canvas (origin at the centre, y up), and the box a view
// covers there. Drawing (culling, clip rectangles) and the automation driver (what a person can
// see, where to tap) both measure views with it, so they cannot disagree about where one is.

#include <algorithm>

#include "engine/math/Vector.h"
#include "engine/ui/Transform2D.h"

namespace Engine {

class View;

struct CanvasRect {
    Vec2 min;
    Vec2 max;

    // The box around a rectangle (min corner, size) under a transform: its four corners mapped.
    static CanvasRect Around(const Transform2D& transform, Vec2 rectMin, Vec2 rectSize);
    // The box around a view's transformed rectangle.
    static CanvasRect Of(const View& view);
    // The screen: a canvas of that size around the origin.
    static CanvasRect Screen(Vec2 canvasSize) { return {canvasSize * -0.5f, canvasSize * 0.5f}; }

    Vec2 Centre() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Nothing inside: what the intersection of two rectangles that do not meet is.
    bool Empty() const { return min.x > max.x || min.y > max.y; }
    // Whether the two meet, edges included: a rectangle of no size on the other's edge counts.
    bool Touches(const CanvasRect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    // The smallest rectangle holding both.
    CanvasRect Union(const CanvasRect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    // The common part; Empty when they do not meet.
    CanvasRect Intersection(const CanvasRect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

} // namespace Engine
