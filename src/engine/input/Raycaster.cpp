#include "engine/input/Raycaster.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace Engine {
namespace {

bool HasCatchingGraphic(const View& view) {
    for (std::size_t i = 0; i < view.ComponentCount(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(&view.GetComponentAt(i));
        if (graphic != nullptr && graphic->raycastTarget && graphic->enabled()) return true;
    }
    return false;
}

bool InsideRect(const View& view, Vec2 point) {
    return RectContains(Transform2D::FromAffine(view.LocalToWorld()), view.RectMin(), view.RectSize(), point);
}

bool InsideMasks(const View& view, Vec2 point) {
    for (const View* ancestor = view.parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        const RectMask* mask = ancestor->GetComponent<RectMask>();
        if (mask != nullptr && mask->enabled() && !InsideRect(*ancestor, point)) return false;
    }
    return true;
}

// Walks in drawing order. Alpha groups are asked per view: one that ignores its parents' groups
// can catch again below a group that lets rays through.
void Collect(View& view, Vec2 point, std::vector<View*>& out) {
    if (!view.activeInHierarchy() || view.IsDestroying()) return;
    if (HasCatchingGraphic(view) && view.EffectiveBlocksRaycasts() && InsideRect(view, point) &&
        InsideMasks(view, point)) {
        out.push_back(&view);
    }
    for (std::size_t i = 0; i < view.ChildCount(); ++i) Collect(view.GetChild(i), point, out);
}

} // namespace

bool Raycaster::Catches(const View& view, Vec2 point) {
    return view.activeInHierarchy() && !view.IsDestroying() && view.EffectiveBlocksRaycasts() &&
           HasCatchingGraphic(view) && InsideRect(view, point) && InsideMasks(view, point);
}

Vec2 Raycaster::CentreOf(const View& view) {
    return Transform2D::FromAffine(view.LocalToWorld()).Apply(view.RectMin() + view.RectSize() * 0.5f);
}

RaycastResult Raycaster::Raycast(Runtime& runtime, Vec2 point) {
    RaycastResult result;
    for (View* root : {&runtime.sceneRoot(), &runtime.persistentRoot()}) {
        for (std::size_t i = 0; i < root->ChildCount(); ++i) Collect(root->GetChild(i), point, result.hits);
    }
    std::reverse(result.hits.begin(), result.hits.end());
    return result;
}

View* Raycaster::CoveringView(Runtime& runtime, const View& target, Vec2 point) {
    View* top = Raycast(runtime, point).Top();
    if (top == nullptr || top->IsChildOf(target)) return nullptr;
    return top;
}

} // namespace Engine
