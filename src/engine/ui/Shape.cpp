#include "engine/ui/Shape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/View.h"
#include "engine/ui/ShapeRaster.h"

namespace Engine {

Shape::Key Shape::MakeKey(Vec2 pixelSize, float pixelScale) const {
    Key key{kind, 0, 0, 0, 0, 0, 0, 0, 0};
    key.width = std::max(1, static_cast<int>(std::lround(pixelSize.x)));
    key.height = std::max(1, static_cast<int>(std::lround(pixelSize.y)));
    switch (kind) {
    case Kind::RoundedRect:
        // A sliced panel: only the corner size matters, not the rectangle's.
        key.width = key.height = 0;
        key.radius = std::round(std::max(cornerRadius, 0.0f) * pixelScale);
        break;
    case Kind::Circle: key.width = key.height = std::min(key.width, key.height); break;
    case Kind::RingSegment:
        key.width = key.height = std::min(key.width, key.height);
        key.thickness = thickness;
        key.start = startDegrees;
        key.sweep = sweepDegrees;
        break;
    case Kind::Star:
        key.width = key.height = std::min(key.width, key.height);
        key.points = points;
        key.inner = innerRatio;
        break;
    }
    return key;
}

std::shared_ptr<Sprite> Shape::Rasterise(const Key& key) const {
    switch (key.kind) {
    case Kind::RoundedRect: return ShapeRaster::RoundedPanel(static_cast<int>(key.radius));
    case Kind::Circle: return ShapeRaster::Circle(key.width);
    case Kind::RingSegment: return ShapeRaster::RingSegment(key.width, key.thickness, key.start, key.sweep);
    case Kind::Star: return ShapeRaster::Star(key.width, key.points, key.inner);
    }
    return nullptr;
}

const TextureRef* Shape::Build(Painter& painter, Color color) {
    const float pixelScale = painter.PixelScale();
    const Vec2 size = view().RectSize();
    if (size.x <= 0 || size.y <= 0) return nullptr;
    const Key key = MakeKey(size * pixelScale, pixelScale);
    if (!picture_ || !(key == pictureKey_)) {
        picture_ = Rasterise(key);
        pictureKey_ = key;
        if (!picture_) return nullptr;
    }
    Vec2 min = view().RectMin();
    if (kind == Kind::RoundedRect) {
        // Sliced: corners keep their radius in canvas units at any pixel scale.
        const float units = key.radius / std::max(pixelScale, 1e-3f);
        const float left = std::min(units, size.x * 0.5f), bottom = std::min(units, size.y * 0.5f);
        // Only the corners need the picture; the bands between them are plain fills, which
        // software rendering draws many times faster than stretched, tinted pictures.
        const float edge = picture_->border.left / static_cast<float>(picture_->Width());
        const Vec2 max = min + size;
        mesh_.AddQuad(min + Vec2{0, size.y - bottom}, {min.x + left, max.y}, {0, 0}, {edge, edge}, color);
        mesh_.AddQuad({max.x - left, max.y - bottom}, max, {1 - edge, 0}, {1, edge}, color);
        mesh_.AddQuad(min, min + Vec2{left, bottom}, {0, 1 - edge}, {edge, 1}, color);
        mesh_.AddQuad({max.x - left, min.y}, {max.x, min.y + bottom}, {1 - edge, 1 - edge}, {1, 1}, color);
        solidMesh_.AddQuad({min.x + left, min.y}, {max.x - left, max.y}, {}, {}, color);
        solidMesh_.AddQuad({min.x, min.y + bottom}, {min.x + left, max.y - bottom}, {}, {}, color);
        solidMesh_.AddQuad({max.x - left, min.y + bottom}, {max.x, max.y - bottom}, {}, {}, color);
    } else {
        // Square shapes sit centred in their rectangle.
        const float side = std::min(size.x, size.y);
        min += (size - Vec2{side, side}) * 0.5f;
        mesh_.AddQuad(min, min + Vec2{side, side}, {0, 0}, {1, 1}, color);
    }
    texture_ = picture_->Texture();
    return &texture_;
}

} // namespace Engine
