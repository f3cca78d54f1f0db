#include "engine/render/SoftwareTriangleFill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

struct Point {
    float x, y;
};

// x / 255, rounded, for x up to 255 * 255, without a division.
unsigned DivideBy255(unsigned x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// One pixel format's channels and the source colour.
class Blender {
public:
    Blender(const SDL_PixelFormat& format, SDL_Color color) : format_(format), color_(color) {}

    void Span(Uint32* row, int count) const {
        if (color_.a == 255) {
            std::fill_n(row, count, SDL_MapRGBA(&format_, color_.r, color_.g, color_.b, 255));
            return;
        }
        for (int i = 0; i < count; ++i) row[i] = Blend(row[i]);
    }

private:
    Uint32 Blend(Uint32 pixel) const {
        const unsigned a = color_.a;
        const unsigned keep = 255 - a;
        const auto mix = [&](unsigned source, Uint32 mask, Uint8 shift) {
            const unsigned dest = (pixel & mask) >> shift;
            return DivideBy255(source * a + dest * keep) << shift;
        };
        Uint32 out = mix(color_.r, format_.Rmask, format_.Rshift) | mix(color_.g, format_.Gmask, format_.Gshift) |
                     mix(color_.b, format_.Bmask, format_.Bshift);
        if (format_.Amask != 0) {
            const unsigned destAlpha = (pixel & format_.Amask) >> format_.Ashift;
            out |= DivideBy255(a * 255 + destAlpha * keep) << format_.Ashift;
        }
        return out;
    }

    const SDL_PixelFormat& format_;
    SDL_Color color_;
};

// The columns [first, end) of row y whose pixel centres lie inside the triangle (a, b, c in
// counter-clockwise order on screen, y down).
bool RowSpan(const Point (&corner)[3], float centreY, float minX, float maxX, int& first, int& end) {
    float low = minX, high = maxX;
    for (int k = 0; k < 3; ++k) {
        const Point& a = corner[k];
        const Point& b = corner[(k + 1) % 3];
        // Inside when (b - a) x (p - a) >= 0, a linear function slope * x + offset of p.x on this row.
        const float slope = -(b.y - a.y);
        const float offset = (b.x - a.x) * (centreY - a.y) + (b.y - a.y) * a.x;
        if (slope == 0) {
            if (offset < 0) return false;
            continue;
        }
        const float bound = -offset / slope;
        if (slope > 0) low = std::max(low, bound);
        else high = std::min(high, bound);
    }
    first = static_cast<int>(std::ceil(low - 0.5f));
    end = static_cast<int>(std::ceil(high - 0.5f));
    return first < end;
}

void FillTriangle(SDL_Surface& frame, const SDL_Rect& clip, Point a, Point b, Point c, const Blender& blender) {
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (!(std::abs(area) > 0)) return;
    if (area < 0) std::swap(b, c);
    const Point corner[3] = {a, b, c};
    const float top = std::min({a.y, b.y, c.y});
    const float bottom = std::max({a.y, b.y, c.y});
    const int firstRow = std::max(clip.y, static_cast<int>(std::ceil(top - 0.5f)));
    const int endRow = std::min(clip.y + clip.h, static_cast<int>(std::ceil(bottom - 0.5f)));
    const auto left = static_cast<float>(clip.x);
    const auto right = static_cast<float>(clip.x + clip.w);
    for (int y = firstRow; y < endRow; ++y) {
        int first = 0, end = 0;
        if (!RowSpan(corner, static_cast<float>(y) + 0.5f, left, right, first, end)) continue;
        first = std::max(first, clip.x);
        end = std::min(end, clip.x + clip.w);
        if (first >= end) continue;
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame.pixels) + y * frame.pitch);
        blender.Span(row + first, end - first);
    }
}

} // namespace

void SoftwareTriangleFill::Fill(SDL_Surface& frame, const SDL_Rect& clip, std::span<const SDL_Vertex> vertices,
                                std::span<const int> indices, SDL_Color color) {
    if (frame.format->BytesPerPixel != 4 || color.a == 0) return;
    SDL_Rect area{};
    const SDL_Rect whole{0, 0, frame.w, frame.h};
    if (!SDL_IntersectRect(&clip, &whole, &area)) return;
    const Blender blender(*frame.format, color);
    const auto at = [&](int index) { return Point{vertices[static_cast<std::size_t>(index)].position.x, vertices[static_cast<std::size_t>(index)].position.y}; };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int k0 = indices[i], k1 = indices[i + 1], k2 = indices[i + 2];
        const auto count = static_cast<int>(vertices.size());
        if (k0 < 0 || k1 < 0 || k2 < 0 || k0 >= count || k1 >= count || k2 >= count) continue;
        FillTriangle(frame, area, at(k0), at(k1), at(k2), blender);
    }
}

} // namespace Engine
