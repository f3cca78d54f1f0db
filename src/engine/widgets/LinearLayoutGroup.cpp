#include "engine/widgets/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/View.h"
#include "engine/widgets/LayoutSystem.h"

namespace Engine {
namespace {

float& Main(Vec2& v, bool vertical) { return vertical ? v.y : v.x; }
float& Cross(Vec2& v, bool vertical) { return vertical ? v.x : v.y; }

} // namespace

Vec2 LinearLayoutGroup::ChildSize(View& child) const {
    const Vec2 preferred = LayoutSystem::PreferredSize(child);
    const Vec2 current = child.RectSize();
    return {childControlWidth ? preferred.x : current.x, childControlHeight ? preferred.y : current.y};
}

Vec2 LinearLayoutGroup::PreferredSize() const {
    Vec2 total;
    const std::vector<View*> children = LayoutChildren();
    for (View* child : children) {
        Vec2 size = ChildSize(*child);
        Main(total, vertical_) += Main(size, vertical_);
        Cross(total, vertical_) = std::max(Cross(total, vertical_), Cross(size, vertical_));
    }
    if (!children.empty()) Main(total, vertical_) += spacing * static_cast<float>(children.size() - 1);
    return {total.x + padding.left + padding.right, total.y + padding.top + padding.bottom};
}

void LinearLayoutGroup::Arrange() {
    const std::vector<View*> children = LayoutChildren();
    if (children.empty()) return;
    Vec2 content = ContentSize();
    const bool expandCross = vertical_ ? (childControlWidth && childForceExpandWidth)
                                       : (childControlHeight && childForceExpandHeight);
    std::vector<Vec2> sizes;
    float used = spacing * static_cast<float>(children.size() - 1);
    for (View* child : children) {
        Vec2 size = ChildSize(*child);
        if (expandCross) Cross(size, vertical_) = Cross(content, vertical_);
        used += Main(size, vertical_);
        sizes.push_back(size);
    }
    Vec2 alignment = AlignmentFraction();
    float along = (Main(content, vertical_) - used) * Main(alignment, vertical_);
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 size = sizes[i];
        Vec2 topLeft;
        Main(topLeft, vertical_) = along;
        Cross(topLeft, vertical_) = (Cross(content, vertical_) - Cross(size, vertical_)) * Cross(alignment, vertical_);
        Place(*children[i], topLeft + Vec2{padding.left, padding.top}, size);
        along += Main(size, vertical_) + spacing;
    }
}

} // namespace Engine
