#include "engine/widgets/ContentSizeFitter.h"

#include "engine/core/View.h"
#include "engine/widgets/LayoutSystem.h"

namespace Engine {

void ContentSizeFitter::Fit() {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    View& self = view();
    const Vec2 preferred = LayoutSystem::PreferredSize(self);
    const Vec2 parentSize = self.parent() != nullptr ? self.parent()->RectSize() : Vec2{};
    const Vec2 stretch = parentSize * (self.anchorMax - self.anchorMin);
    if (horizontalFit == FitMode::PreferredSize) self.sizeDelta.x = preferred.x - stretch.x;
    if (verticalFit == FitMode::PreferredSize) self.sizeDelta.y = preferred.y - stretch.y;
}

} // namespace Engine
