#include "tools/avatars/Geometry.h"

#include <cstdio>

namespace Tavo::Ludara::AvatarTool {
namespace {

// > 0 when p lies to the left of the directed edge a -> b.
double Side(Point a, Point b, Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

Point Crossing(Point a, Point b, Point p, Point q) {
    const double sideP = Side(a, b, p);
    const double sideQ = Side(a, b, q);
    const double t = sideP / (sideP - sideQ);
    return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
}

// The clip's winding, so that "inside" is the same side of every edge.
double Winding(const Polygon& polygon) {
    double area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area >= 0 ? 1.0 : -1.0;
}

} // namespace

Polygon ClipConvex(const Polygon& subject, const Polygon& clip) {
    Polygon output = subject;
    const double winding = Winding(clip);
    for (std::size_t e = 0; e < clip.size() && !output.empty(); ++e) {
        const Point a = clip[e];
        const Point b = clip[(e + 1) % clip.size()];
        const Polygon input = output;
        output.clear();
        for (std::size_t i = 0; i < input.size(); ++i) {
            const Point p = input[i];
            const Point q = input[(i + 1) % input.size()];
            const bool pInside = winding * Side(a, b, p) >= 0;
            const bool qInside = winding * Side(a, b, q) >= 0;
            if (pInside) output.push_back(p);
            if (pInside != qInside) output.push_back(Crossing(a, b, p, q));
        }
    }
    return output;
}

void AppendQuadratic(Polygon& polygon, Point from, Point control, Point to, int steps) {
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double u = 1 - t;
        polygon.push_back({u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                           u * u * from.y + 2 * u * t * control.y + t * t * to.y});
    }
}

std::string PathData(const Polygon& polygon) {
    std::string path;
    char number[48];
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        std::snprintf(number, sizeof number, "%s%.1f %.1f ", i == 0 ? "M" : "L", polygon[i].x, polygon[i].y);
        path += number;
    }
    return path + "Z";
}

} // namespace Tavo::Ludara::AvatarTool
