#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/View.h"
#include "engine/math/Quaternion.h"

namespace Engine {
namespace {

constexpr Vec2 kUvTopLeft{0, 0};
constexpr Vec2 kUvBottomRight{1, 1};

// A point on the unit square's edge at an angle clockwise from the top (y up), in [0, 1]².
Vec2 SquareEdgeAt(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float dx = std::sin(radians);
    const float dy = std::cos(radians);
    const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

float RadialStart(Image::RadialOrigin origin) {
    switch (origin) {
    case Image::RadialOrigin::Bottom: return 180;
    case Image::RadialOrigin::Right: return 90;
    case Image::RadialOrigin::Top: return 0;
    case Image::RadialOrigin::Left: return 270;
    }
    return 0;
}

} // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 1;
    view().sizeDelta = Vec2{static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height())} * (1.0f / ppu);
    view().anchorMax = view().anchorMin;
}

const TextureRef* Image::Build(Painter& /*painter*/, Color color) {
    const Vec2 min = view().RectMin();
    const Vec2 size = view().RectSize();
    if (type == Type::Sliced && sprite) {
        BuildSliced(min, size, color);
    } else if (type == Type::Filled) {
        const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (fillMethod == FillMethod::Radial360) BuildRadialFill(min, size, color, amount);
        else BuildLinearFill(min, size, color, amount);
    } else {
        BuildSimple(min, size, color);
    }
    if (!sprite) return nullptr;
    texture_ = sprite->Texture();
    return &texture_;
}

void Image::BuildSimple(Vec2 min, Vec2 size, Color color) {
    if (preserveAspect && sprite && sprite->Height() > 0 && size.y > 0) {
        const float aspect = static_cast<float>(sprite->Width()) / static_cast<float>(sprite->Height());
        const Vec2 fitted = size.x / size.y > aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
        min += (size - fitted) * 0.5f;
        size = fitted;
    }
    mesh_.AddQuad(min, min + size, kUvTopLeft, kUvBottomRight, color);
}

void Image::BuildSliced(Vec2 min, Vec2 size, Color color) {
    const float unitsPerPixel = 1.0f / std::max(sprite->pixelsPerUnit * pixelsPerUnitMultiplier, 1e-3f);
    const Sprite::Border& b = sprite->border;
    // Borders wider than the rectangle shrink together, as a too-small panel would.
    const float wide = (b.left + b.right) * unitsPerPixel;
    const float tall = (b.bottom + b.top) * unitsPerPixel;
    const float scaleX = unitsPerPixel * (wide > size.x && wide > 0 ? size.x / wide : 1);
    const float scaleY = unitsPerPixel * (tall > size.y && tall > 0 ? size.y / tall : 1);
    const float left = b.left * scaleX, right = b.right * scaleX, bottom = b.bottom * scaleY, top = b.top * scaleY;

    const float w = static_cast<float>(sprite->Width());
    const float h = static_cast<float>(sprite->Height());
    mesh_.AddNineSlice(min, min + size, {left, bottom, right, top},
                       {b.left / w, b.bottom / h, b.right / w, b.top / h}, color);
}

void Image::BuildLinearFill(Vec2 min, Vec2 size, Color color, float amount) {
    Vec2 lo = min, hi = min + size;
    Vec2 uvTopLeft = kUvTopLeft, uvBottomRight = kUvBottomRight;
    const bool fromEnd = fillOrigin != FillOrigin::Left;
    if (fillMethod == FillMethod::Horizontal && fromEnd) {
        lo.x = hi.x - size.x * amount;
        uvTopLeft.x = 1 - amount;
    } else if (fillMethod == FillMethod::Horizontal) {
        hi.x = lo.x + size.x * amount;
        uvBottomRight.x = amount;
    } else if (fromEnd) {  // from the top down; picture rows grow downwards
        lo.y = hi.y - size.y * amount;
        uvBottomRight.y = amount;
    } else {
        hi.y = lo.y + size.y * amount;
        uvTopLeft.y = 1 - amount;
    }
    mesh_.AddQuad(lo, hi, uvTopLeft, uvBottomRight, color);
}

void Image::BuildRadialFill(Vec2 min, Vec2 size, Color color, float amount) {
    if (amount <= 0) return;
    const float start = RadialStart(radialOrigin);
    const float sweep = 360.0f * amount * (fillClockwise ? 1.0f : -1.0f);
    // The rim: both ends of the sweep and every corner of the square in between.
    std::vector<float> angles{start};
    for (float corner = 45; corner < 360; corner += 90) {
        const float along = fillClockwise ? NormalizeDegrees(corner - start) : NormalizeDegrees(start - corner);
        if (along > 0 && along < std::fabs(sweep)) angles.push_back(start + (fillClockwise ? along : -along));
    }
    angles.push_back(start + sweep);
    std::sort(angles.begin() + 1, angles.end() - 1, [this](float x, float y) { return fillClockwise ? x < y : x > y; });

    const int first = static_cast<int>(mesh_.vertices.size());
    auto add = [&](Vec2 unit) {
        mesh_.vertices.push_back({min + size * unit, color, {unit.x, 1 - unit.y}});
    };
    add({0.5f, 0.5f});
    for (float angle : angles) add(SquareEdgeAt(angle));
    mesh_.AddFan(first, static_cast<int>(angles.size()) + 1, false);
}

} // namespace Engine
