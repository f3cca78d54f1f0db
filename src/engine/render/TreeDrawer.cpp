#include "engine/render/TreeDrawer.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace Engine {
namespace {

// The canvas box around a view's transformed rectangle.
CanvasRect BoundsOf(const Transform2D& transform, Vec2 min, Vec2 size) {
    const Vec2 corners[4] = {transform.Apply(min), transform.Apply(min + Vec2{size.x, 0}),
                             transform.Apply(min + size), transform.Apply(min + Vec2{0, size.y})};
    CanvasRect box{corners[0], corners[0]};
    for (const Vec2& corner : corners) {
        box.min = {std::min(box.min.x, corner.x), std::min(box.min.y, corner.y)};
        box.max = {std::max(box.max.x, corner.x), std::max(box.max.y, corner.y)};
    }
    return box;
}

void DrawView(View& view, const Affine& parentWorld, Painter& painter) {
    if (!view.activeInHierarchy() || view.IsDestroying()) return;
    const Affine world = parentWorld * Affine::TRS(view.LocalPosition(), view.LocalRotation(), view.localScale);
    DrawContext context{Transform2D::FromAffine(world), view.EffectiveAlpha()};
    for (std::size_t i = 0; i < view.ComponentCount(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(&view.GetComponentAt(i));
        if (graphic != nullptr && graphic->isActiveAndEnabled()) graphic->Draw(painter, context);
    }
    const RectMask* mask = view.GetComponent<RectMask>();
    const bool clips = mask != nullptr && mask->enabled();
    if (clips) painter.PushClip(BoundsOf(context.transform, view.RectMin(), view.RectSize()));
    for (std::size_t i = 0; i < view.ChildCount(); ++i) DrawView(view.GetChild(i), world, painter);
    if (clips) painter.PopClip();
}

} // namespace

void TreeDrawer::DrawSubtree(View& view, Painter& painter) {
    const Affine parentWorld = view.parent() != nullptr ? view.parent()->LocalToWorld() : Affine{};
    DrawView(view, parentWorld, painter);
}

void TreeDrawer::Draw(Runtime& runtime, Painter& painter) {
    for (View* root : {&runtime.sceneRoot(), &runtime.persistentRoot()}) DrawSubtree(*root, painter);
}

} // namespace Engine
