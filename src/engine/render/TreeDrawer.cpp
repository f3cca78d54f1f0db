#include "engine/render/TreeDrawer.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace Engine {
namespace {

// `visible` is the part of the canvas still seen at this depth: the screen within every
// clipping ancestor. A graphic whose box lies wholly outside it is not built, so a list scrolled
// far past its mask costs one box test per view instead of a mesh, a text layout and a texture.
void DrawView(View& view, const Affine& parentWorld, const CanvasRect& visible, Painter& painter) {
    if (!view.activeInHierarchy() || view.IsDestroying()) return;
    const Affine world = parentWorld * Affine::TRS(view.LocalPosition(), view.LocalRotation(), view.localScale);
    DrawContext context{Transform2D::FromAffine(world), view.EffectiveAlpha()};
    for (std::size_t i = 0; i < view.ComponentCount(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(&view.GetComponentAt(i));
        if (graphic == nullptr || !graphic->isActiveAndEnabled()) continue;
        const CanvasRect local = graphic->LocalBounds();
        if (CanvasRect::Around(context.transform, local.min, local.Size()).Touches(visible)) graphic->Draw(painter, context);
    }
    const RectMask* mask = view.GetComponent<RectMask>();
    const bool clips = mask != nullptr && mask->enabled();
    CanvasRect inside = visible;
    if (clips) {
        const CanvasRect maskBox = CanvasRect::Around(context.transform, view.RectMin(), view.RectSize());
        inside = visible.Intersection(maskBox);
        if (inside.Empty()) return;  // the mask lies off the screen or outside its own clip
        painter.PushClip(maskBox);
    }
    for (std::size_t i = 0; i < view.ChildCount(); ++i) DrawView(view.GetChild(i), world, inside, painter);
    if (clips) painter.PopClip();
}

} // namespace

void TreeDrawer::DrawSubtree(View& view, Painter& painter, const CanvasRect& visible) {
    const Affine parentWorld = view.parent() != nullptr ? view.parent()->LocalToWorld() : Affine{};
    DrawView(view, parentWorld, visible, painter);
}

void TreeDrawer::Draw(Runtime& runtime, Painter& painter) {
    const CanvasRect screen = CanvasRect::Screen(runtime.canvasSize());
    for (View* root : {&runtime.sceneRoot(), &runtime.persistentRoot()}) DrawSubtree(*root, painter, screen);
}

} // namespace Engine
