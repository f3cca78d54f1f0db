#pragma once
// A picture or a solid colour filling its view's rectangle: simple (stretched, or fitted with
// preserveAspect), sliced (the sprite's borders keep their size, for panels of any size) or
// filled (a horizontal, vertical or radial part of it, for bars and timers).

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left.
    enum class FillOrigin { Left = 0, Bottom = 0, Right = 1, Top = 1 };
    enum class RadialOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    std::shared_ptr<Sprite> sprite;  // null: a solid colour
    Type type = Type::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    RadialOrigin radialOrigin = RadialOrigin::Top;
    bool fillClockwise = true;
    float fillAmount = 1;  // 0 to 1
    // Scales sliced borders (2 draws them half as wide).
    float pixelsPerUnitMultiplier = 1;

    // Resizes the view to the sprite's size in canvas units.
    void SetNativeSize();

protected:
    const TextureRef* Build(Painter& painter, Color color) override;

private:
    void BuildSimple(Vec2 min, Vec2 size, Color color);
    void BuildSliced(Vec2 min, Vec2 size, Color color);
    void BuildLinearFill(Vec2 min, Vec2 size, Color color, float amount);
    void BuildRadialFill(Vec2 min, Vec2 size, Color color, float amount);
    TextureRef texture_;
};

} // namespace Engine
