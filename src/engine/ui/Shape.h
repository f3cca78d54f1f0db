#pragma once
// A shape drawn by the engine in its view's rectangle: a rounded rectangle (a sliced panel with
// corners of `cornerRadius` canvas units), a circle, a ring segment or a star. The picture is
// rasterised at the size it is shown on screen and made again only when that size or the shape
// changes.

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Shape : public Graphic {
public:
    enum class Kind { RoundedRect, Circle, RingSegment, Star };

    Kind kind = Kind::RoundedRect;
    float cornerRadius = 16;    // RoundedRect, canvas units
    float thickness = 0.25f;    // RingSegment: fraction of the radius
    float startDegrees = 0;     // RingSegment: clockwise from the top
    float sweepDegrees = 90;    // RingSegment
    int points = 5;             // Star
    float innerRatio = 0.45f;   // Star

protected:
    const TextureRef* Build(Painter& painter, Color color) override;

private:
    struct Key {
        Kind kind;
        int width, height;
        float radius, thickness, start, sweep;
        int points;
        float inner;
        bool operator==(const Key&) const = default;
    };
    Key MakeKey(Vec2 pixelSize, float pixelScale) const;
    std::shared_ptr<Sprite> Rasterise(const Key& key) const;

    std::shared_ptr<Sprite> picture_;
    Key pictureKey_{};
    TextureRef texture_;
};

} // namespace Engine
