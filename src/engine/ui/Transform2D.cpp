#include "engine/ui/Transform2D.h"

#include <cmath>

namespace Engine {

std::optional<Transform2D> Transform2D::Inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-6f) return std::nullopt;
    const float inv = 1.0f / det;
    Transform2D r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

bool RectContains(const Transform2D& transform, Vec2 rectMin, Vec2 rectSize, Vec2 point) {
    const auto inverse = transform.Inverse();
    if (!inverse) return false;
    const Vec2 local = inverse->Apply(point);
    return local.x >= rectMin.x && local.x <= rectMin.x + rectSize.x && local.y >= rectMin.y &&
           local.y <= rectMin.y + rectSize.y;
}

} // namespace Engine
