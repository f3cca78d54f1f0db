#include "engine/widgets/LayoutGroup.h"

#include "engine/core/View.h"
#include "engine/widgets/LayoutElement.h"

namespace Engine {

std::vector<View*> LayoutGroup::LayoutChildren() const {
    std::vector<View*> children;
    for (std::size_t i = 0; i < view().ChildCount(); ++i) {
        View& child = view().GetChild(i);
        if (!child.activeSelf() || child.IsDestroying()) continue;
        const LayoutElement* element = child.GetComponent<LayoutElement>();
        if (element != nullptr && element->ignoreLayout) continue;
        children.push_back(&child);
    }
    return children;
}

Vec2 LayoutGroup::ContentSize() const {
    const Vec2 size = view().RectSize();
    return {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
}

Vec2 LayoutGroup::AlignmentFraction() const {
    const int index = static_cast<int>(childAlignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

void LayoutGroup::Place(View& child, Vec2 topLeft, Vec2 size) {
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    child.anchoredPosition = {topLeft.x + size.x * child.pivot.x, -(topLeft.y + size.y * (1 - child.pivot.y))};
}

} // namespace Engine
