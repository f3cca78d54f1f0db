#include "tools/avatars/Svg.h"

#include <cstdio>

namespace Tavo::Ludara::AvatarTool {
namespace {

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string StrokeAttributes(Rgb stroke, double width) {
    return " stroke=\"" + stroke.Hex() + "\" stroke-width=\"" + Number(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
}

} // namespace

Svg& Svg::Rect(double x, double y, double width, double height, Rgb fill, double radius) {
    body_ += "  <rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) + "\" height=\"" +
             Number(height) + "\"" + (radius > 0 ? " rx=\"" + Number(radius) + "\"" : "") + " fill=\"" + fill.Hex() +
             "\"/>\n";
    return *this;
}

Svg& Svg::Circle(double cx, double cy, double r, Rgb fill, double opacity) {
    body_ += "  <circle cx=\"" + Number(cx) + "\" cy=\"" + Number(cy) + "\" r=\"" + Number(r) + "\" fill=\"" +
             fill.Hex() + "\"" + (opacity < 1 ? " fill-opacity=\"" + Number(opacity) + "\"" : "") + "/>\n";
    return *this;
}

Svg& Svg::Ellipse(double cx, double cy, double rx, double ry, Rgb fill) {
    body_ += "  <ellipse cx=\"" + Number(cx) + "\" cy=\"" + Number(cy) + "\" rx=\"" + Number(rx) + "\" ry=\"" +
             Number(ry) + "\" fill=\"" + fill.Hex() + "\"/>\n";
    return *this;
}

Svg& Svg::Path(const std::string& data, Rgb fill) {
    body_ += "  <path d=\"" + data + "\" fill=\"" + fill.Hex() + "\"/>\n";
    return *this;
}

Svg& Svg::Stroke(const std::string& data, Rgb stroke, double width) {
    body_ += "  <path d=\"" + data + "\" fill=\"none\"" + StrokeAttributes(stroke, width) + "/>\n";
    return *this;
}

Svg& Svg::Outlined(const std::string& data, Rgb fill, Rgb stroke, double width) {
    body_ += "  <path d=\"" + data + "\" fill=\"" + fill.Hex() + "\"" + StrokeAttributes(stroke, width) + "/>\n";
    return *this;
}

Svg& Svg::Ring(double cx, double cy, double r, Rgb stroke, double width) {
    body_ += "  <circle cx=\"" + Number(cx) + "\" cy=\"" + Number(cy) + "\" r=\"" + Number(r) + "\" fill=\"none\"" +
             StrokeAttributes(stroke, width) + "/>\n";
    return *this;
}

std::string Svg::Document() const {
    const std::string side = std::to_string(kPictureSide);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" + side + "\" viewBox=\"0 0 " +
           side + " " + side + "\">\n" + body_ + "</svg>\n";
}

} // namespace Tavo::Ludara::AvatarTool
