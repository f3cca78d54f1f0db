#include "tools/avatars/Shields.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "tools/avatars/ArtPalette.h"
#include "tools/avatars/Geometry.h"
#include "tools/avatars/Svg.h"

namespace Tavo::Ludara::AvatarTool {
namespace {

using namespace Art;

constexpr int kOutlineCount = 4;
constexpr int kDivisionCount = 10;
constexpr int kChargeCount = 10;
constexpr Point kCentre{128, 122};

// Convex outlines, clockwise on screen (y down), inside x 40..216 and y 24..236.
Polygon Outline(int kind) {
    switch (kind) {
    case 0: { // heater: straight sides curving into a point
        Polygon p{{44, 28}, {212, 28}, {212, 112}};
        AppendQuadratic(p, {212, 112}, {210, 200}, {128, 236}, 16);
        AppendQuadratic(p, {128, 236}, {46, 200}, {44, 112}, 16);
        return p;
    }
    case 1: { // round-bottomed
        Polygon p{{46, 28}, {210, 28}, {210, 136}};
        for (int i = 1; i < 24; ++i) {
            const double a = std::numbers::pi * i / 24;
            p.push_back({128 + 82 * std::cos(a), 136 + 96 * std::sin(a)});
        }
        p.push_back({46, 136});
        return p;
    }
    case 2: // straight sides to a sharp point
        return {{46, 28}, {210, 28}, {210, 148}, {128, 236}, {46, 148}};
    default: // badge with cut corners
        return {{66, 28}, {190, 28}, {212, 50}, {212, 156}, {128, 236}, {44, 156}, {44, 50}};
    }
}

Polygon Box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// The regions of the field that take the second colour, each convex.
std::vector<Polygon> Division(int kind) {
    switch (kind) {
    case 0: return {};                                                         // plain
    case 1: return {Box(128, 0, 256, 256)};                                    // per pale
    case 2: return {Box(0, 126, 256, 256)};                                    // per fess
    case 3: return {{{0, 0}, {256, 256}, {0, 256}}};                           // per bend
    case 4: return {Box(0, 0, 128, 126), Box(128, 126, 256, 256)};             // quarterly
    case 5: return {Box(0, 0, 256, 84)};                                       // chief
    case 6: return {{{0, 256}, {0, 212}, {128, 104}, {256, 212}, {256, 256}}}; // per chevron
    case 7: return {{{52, 0}, {204, 0}, {128, 196}}};                          // pile
    case 8: return {Box(108, 0, 148, 256), Box(0, 102, 256, 142)};             // cross
    default: return {Box(0, 62, 256, 92), Box(0, 152, 256, 182)};              // two bars
    }
}

Polygon Star(double r) {
    Polygon star;
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + std::numbers::pi * i / 5;
        const double radius = i % 2 == 0 ? r : r * 0.42;
        star.push_back({kCentre.x + radius * std::cos(a), kCentre.y + radius * std::sin(a)});
    }
    return star;
}

// The charge in the middle of the field, outlined in the border colour so that it reads on
// either colour of any division.
void Charge(Svg& svg, int kind, Rgb fill, Rgb outline) {
    constexpr double kLine = 6;
    switch (kind) {
    case 0: svg.Outlined(PathData(Star(46)), fill, outline, kLine); break;
    case 1:
        svg.Circle(kCentre.x, kCentre.y, 34, outline);
        svg.Circle(kCentre.x, kCentre.y, 28, fill);
        break;
    case 2: svg.Outlined(PathData({{128, 78}, {164, 122}, {128, 166}, {92, 122}}), fill, outline, kLine); break;
    case 3: // crown
        svg.Outlined(PathData({{88, 150}, {84, 98}, {108, 120}, {128, 88}, {148, 120}, {172, 98}, {168, 150}}), fill,
                     outline, kLine);
        break;
    case 4: // lightning bolt
        svg.Outlined(PathData({{138, 76}, {100, 130}, {124, 130}, {114, 170}, {156, 112}, {132, 112}}), fill, outline,
                     kLine);
        break;
    case 5: // ring
        svg.Ring(kCentre.x, kCentre.y, 30, outline, 20);
        svg.Ring(kCentre.x, kCentre.y, 30, fill, 10);
        break;
    case 6: svg.Outlined(PathData({{128, 80}, {170, 156}, {86, 156}}), fill, outline, kLine); break;
    case 7: // tower
        svg.Outlined(PathData({{94, 164},
                               {94, 92},
                               {108, 92},
                               {108, 104},
                               {121, 104},
                               {121, 92},
                               {135, 92},
                               {135, 104},
                               {148, 104},
                               {148, 92},
                               {162, 92},
                               {162, 164}}),
                     fill, outline, kLine);
        break;
    case 8: // arrow
        svg.Outlined(PathData({{128, 76}, {166, 118}, {142, 118}, {142, 166}, {114, 166}, {114, 118}, {90, 118}}), fill,
                     outline, kLine);
        break;
    default: // heart
        svg.Outlined("M128 164 C96 140 84 124 84 106 C84 90 96 82 108 82 C118 82 124 88 128 96 C132 88 138 82 148 82 "
                     "C160 82 172 90 172 106 C172 124 160 140 128 164 Z",
                     fill, outline, kLine);
        break;
    }
}

// A field's two colours, its border and its charge.
struct Colours {
    Rgb first;
    Rgb second;
    Rgb border;
    Rgb charge;
};

const Colours kColourings[kDivisionCount] = {
    {kNavy, kOrange, kCream, kWhite},      {kRed, kCream, kCharcoal, kOrange},
    {kGreen, kPanel, kWhite, kCream},      {kPurple, kCyan, kWhite, kOrange},
    {kOrange, kNavy, kCream, kWhite},      {kCream, kRed, kCharcoal, kOrange},
    {kRed, kNavy, kCream, kWhite},         {kCyan.Shade(-0.2), kPurple, kWhite, kCream},
    {kCharcoal, kOrange, kCream, kOrange}, {kRust, kCream, kCharcoal, kCream},
};

} // namespace

std::string ShieldSvg(int n) {
    if (n < 0 || n >= kShieldCount) throw std::out_of_range("no shield " + std::to_string(n));
    const int division = n % kDivisionCount;
    const int row = n / kDivisionCount;
    // Each row shifts the colourings by three, so a division never meets the same colours twice.
    const Colours& colours = kColourings[(division + 3 * row) % kDivisionCount];
    const Polygon outline = Outline((n + row) % kOutlineCount);

    Svg svg;
    svg.Outlined(PathData(outline), colours.first, colours.border, 12);
    for (const Polygon& region : Division(division)) {
        const Polygon part = ClipConvex(region, outline);
        if (!part.empty()) svg.Path(PathData(part), colours.second);
    }
    // The border again on top, so the divisions' cut edges sit under it.
    svg.Stroke(PathData(outline), colours.border, 12);
    svg.Stroke(PathData(outline), colours.border.Shade(colours.border == kCharcoal ? 0.3 : -0.3), 2);
    // Seven steps through the charges per division visit all ten in a row, and each row starts
    // three further on, so one division never carries the same charge twice.
    Charge(svg, (division * 7 + row * 3) % kChargeCount, colours.charge, colours.border);
    return svg.Document();
}

} // namespace Tavo::Ludara::AvatarTool
