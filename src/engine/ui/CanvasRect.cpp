#include "engine/ui/CanvasRect.h"

#include "engine/core/View.h"

namespace Engine {

CanvasRect CanvasRect::Around(const Transform2D& transform, Vec2 rectMin, Vec2 rectSize) {
    const Vec2 corners[4] = {transform.Apply(rectMin), transform.Apply(rectMin + Vec2{rectSize.x, 0}),
                             transform.Apply(rectMin + rectSize), transform.Apply(rectMin + Vec2{0, rectSize.y})};
    CanvasRect box{corners[0], corners[0]};
    for (const Vec2& corner : corners) box = box.Union({corner, corner});
    return box;
}

CanvasRect CanvasRect::Of(const View& view) {
    return Around(Transform2D::FromAffine(view.LocalToWorld()), view.RectMin(), view.RectSize());
}

} // namespace Engine
