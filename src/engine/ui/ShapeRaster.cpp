#include "engine/ui/ShapeRaster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include "engine/math/Quaternion.h"

namespace Engine::ShapeRaster {
namespace {

constexpr int kMaxSide = 4096;
constexpr float kPi = std::numbers::pi_v<float>;

// Signed distance in pixels from a point (relative to the picture's centre, y down) to the
// shape's edge: negative inside.
using Distance = std::function<float(float x, float y)>;

std::shared_ptr<Sprite> Rasterise(int width, int height, const Distance& distance, Sprite::Border border = {}) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    const float cx = width * 0.5f;
    const float cy = height * 0.5f;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const float d = distance(x + 0.5f - cx, y + 0.5f - cy);
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            std::uint8_t* pixel = row + x * 4;
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<std::uint8_t>(std::lround(coverage * 255));
        }
    }
    return Sprite::FromSurface(surface, border);
}

float RoundedBoxDistance(float x, float y, float halfW, float halfH, float radius) {
    const float qx = std::fabs(x) - (halfW - radius);
    const float qy = std::fabs(y) - (halfH - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Angle of a point clockwise from the top, in degrees [0, 360) (y down).
float ClockAngle(float x, float y) {
    const float degrees = std::atan2(x, -y) * 180.0f / kPi;
    return degrees < 0 ? degrees + 360.0f : degrees;
}

Vec2 OnClockRay(float degrees, float length) {
    const float radians = degrees * kPi / 180.0f;
    return {std::sin(radians) * length, -std::cos(radians) * length};
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const Vec2 ap = p - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    const float t = lengthSquared > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSquared, 0.0f, 1.0f) : 0;
    return (ap - ab * t).Length();
}

float PolygonDistance(const std::vector<Vec2>& polygon, Vec2 p) {
    float nearest = 1e30f;
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[j];
        const Vec2 b = polygon[i];
        nearest = std::min(nearest, SegmentDistance(p, a, b));
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

} // namespace

std::shared_ptr<Sprite> RoundedRect(int width, int height, float radius) {
    const float halfW = width * 0.5f;
    const float halfH = height * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min(halfW, halfH));
    return Rasterise(width, height, [=](float x, float y) { return RoundedBoxDistance(x, y, halfW, halfH, r); });
}

std::shared_ptr<Sprite> Circle(int diameter) {
    const float radius = diameter * 0.5f;
    return Rasterise(diameter, diameter, [=](float x, float y) { return std::hypot(x, y) - radius; });
}

std::shared_ptr<Sprite> RingSegment(int diameter, float thickness, float startDegrees, float sweepDegrees) {
    const float outer = diameter * 0.5f;
    const float inner = outer * (1.0f - std::clamp(thickness, 0.0f, 1.0f));
    const float middle = (outer + inner) * 0.5f;
    const float half = (outer - inner) * 0.5f;
    const float start = NormalizeDegrees(startDegrees);
    const float sweep = std::clamp(sweepDegrees, 0.0f, 360.0f);
    const float end = start + sweep;
    return Rasterise(diameter, diameter, [=](float x, float y) {
        const float ring = std::fabs(std::hypot(x, y) - middle) - half;
        if (sweep >= 360.0f) return ring;
        const Vec2 p{x, y};
        const float relative = NormalizeDegrees(ClockAngle(x, y) - start);
        const float toStart = SegmentDistance(p, OnClockRay(start, inner), OnClockRay(start, outer));
        const float toEnd = SegmentDistance(p, OnClockRay(end, inner), OnClockRay(end, outer));
        if (relative <= sweep) {
            // Inside the wedge: the nearer of the ring's edge and the two cut lines.
            const float toCut = std::min(std::fabs(p.x * std::cos(start * kPi / 180) + p.y * std::sin(start * kPi / 180)),
                                         std::fabs(p.x * std::cos(end * kPi / 180) + p.y * std::sin(end * kPi / 180)));
            return std::max(ring, -toCut);
        }
        return std::max(ring, std::min(toStart, toEnd));
    });
}

std::shared_ptr<Sprite> Star(int diameter, int points, float innerRatio) {
    points = std::max(points, 3);
    const float outer = diameter * 0.5f;
    std::vector<Vec2> polygon;
    for (int i = 0; i < points * 2; ++i) {
        const float length = i % 2 == 0 ? outer : outer * std::clamp(innerRatio, 0.05f, 1.0f);
        polygon.push_back(OnClockRay(180.0f * static_cast<float>(i) / static_cast<float>(points), length));
    }
    return Rasterise(diameter, diameter, [polygon](float x, float y) { return PolygonDistance(polygon, {x, y}); });
}

std::shared_ptr<Sprite> RoundedPanel(int radius) {
    static std::map<int, std::shared_ptr<Sprite>> cache;
    radius = std::clamp(radius, 0, kMaxSide / 4);
    auto& cached = cache[radius];
    if (!cached) {
        // Two opaque pixels between the corners, so the stretched middle has a clean source.
        const int side = radius * 2 + 2;
        const float edge = static_cast<float>(radius);
        cached = RoundedRect(side, side, static_cast<float>(radius));
        if (cached) cached->border = {edge, edge, edge, edge};
    }
    return cached;
}

} // namespace Engine::ShapeRaster
