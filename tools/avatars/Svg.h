#pragma once
// A small writer of the SVG subset our pictures use (rectangles, circles, ellipses and paths with
// fill, stroke and opacity), so that every element is written the same way and the files stay
// byte-identical from run to run.

#include <string>

#include "tools/avatars/ArtPalette.h"

namespace Tavo::Ludara::AvatarTool {

// A picture's side in pixels at its own size; the client draws it at the size it shows.
inline constexpr int kPictureSide = 256;

class Svg {
public:
    Svg& Rect(double x, double y, double width, double height, Rgb fill, double radius = 0);
    Svg& Circle(double cx, double cy, double r, Rgb fill, double opacity = 1);
    Svg& Ellipse(double cx, double cy, double rx, double ry, Rgb fill);
    Svg& Path(const std::string& data, Rgb fill);
    // An outline without fill, with round ends and joins.
    Svg& Stroke(const std::string& data, Rgb stroke, double width);
    // A filled path with an outline.
    Svg& Outlined(const std::string& data, Rgb fill, Rgb stroke, double width);
    Svg& Ring(double cx, double cy, double r, Rgb stroke, double width);

    // The whole document, square, kPictureSide on each side.
    std::string Document() const;

private:
    std::string body_;
};

} // namespace Tavo::Ludara::AvatarTool
