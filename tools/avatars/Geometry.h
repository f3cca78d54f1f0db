#pragma once
// Plane geometry for the shields: convex outlines sampled into polygons, and a clip of any convex
// polygon against another (Sutherland-Hodgman). The SVG decoder that shows our pictures has no
// clip paths, so a shield's divisions are cut to its outline here and written as plain paths.

#include <string>
#include <vector>

namespace Tavo::Ludara::AvatarTool {

struct Point {
    double x = 0;
    double y = 0;
};

using Polygon = std::vector<Point>;

// The part of `subject` inside `clip`; both convex, in the same winding. Empty when they do not
// overlap.
Polygon ClipConvex(const Polygon& subject, const Polygon& clip);

// A quadratic Bezier from `from` through control `control` to `to`, sampled in `steps` points
// (the start left out, so curves chain).
void AppendQuadratic(Polygon& polygon, Point from, Point control, Point to, int steps);

// "M x y L x y ... Z" with one decimal, as the pictures write paths.
std::string PathData(const Polygon& polygon);

} // namespace Tavo::Ludara::AvatarTool
