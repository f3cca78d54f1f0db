#pragma once
// A view's local-to-world transform projected onto the canvas plane: x' = a·x + c·y + tx,
// y' = b·x + d·y + ty. Dropping z is what draws a turn about the vertical axis as a horizontal
// squash; drawing and hit testing both use this, so what is seen is what is hit.

#include <optional>

#include "engine/math/Affine.h"
#include "engine/math/Vector.h"

namespace Engine {

struct Transform2D {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static Transform2D FromAffine(const Affine& affine) {
        return {affine.m[0][0], affine.m[1][0], affine.m[0][1], affine.m[1][1], affine.t.x, affine.t.y};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // None when the view is flattened to a line (edge-on): nothing maps back onto it.
    std::optional<Transform2D> Inverse() const;
};

// Whether a canvas point falls inside a view's rectangle (min corner, size) under a transform.
bool RectContains(const Transform2D& transform, Vec2 rectMin, Vec2 rectSize, Vec2 point);

} // namespace Engine
