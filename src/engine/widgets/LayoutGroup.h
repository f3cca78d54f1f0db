#pragma once
// The base of the layout groups: places the view's active children inside its rectangle less the
// padding. Groups are applied by LayoutSystem once per frame, before drawing. A placed child is
// anchored at its parent's top-left corner, so positions below read as "from the top-left,
// x right, y down".

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {

class View;

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

enum class ChildAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class LayoutGroup : public Component {
public:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    // The size the group needs for its children (padding included).
    virtual Vec2 PreferredSize() const = 0;
    // Sets every child's position (and size where the group controls it).
    virtual void Arrange() = 0;

protected:
    std::vector<View*> LayoutChildren() const;
    Vec2 ContentSize() const;
    // Alignment as fractions: 0, 0.5 or 1 of the free space, x from the left, y from the top.
    Vec2 AlignmentFraction() const;
    static void Place(View& child, Vec2 topLeft, Vec2 size);
};

} // namespace Engine
