#pragma once
// Children in a column (VerticalLayoutGroup) or a row (HorizontalLayoutGroup), `spacing` apart.
// With childControl on an axis a child takes its preferred size there (see LayoutSystem);
// childForceExpand on the cross axis stretches it across the whole content instead.

#include "engine/widgets/LayoutGroup.h"

namespace Engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    Vec2 PreferredSize() const override;
    void Arrange() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    Vec2 ChildSize(View& child) const;
    bool vertical_;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

} // namespace Engine
