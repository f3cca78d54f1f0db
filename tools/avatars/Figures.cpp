#include "tools/avatars/Figures.h"

#include <stdexcept>

#include "tools/avatars/ArtPalette.h"
#include "tools/avatars/Svg.h"

namespace Tavo::Ludara::AvatarTool {
namespace {

enum class Hair { Short, Long, Bun, Curly, Bald, Quiff, Cap };

struct Figure {
    Rgb background;
    Rgb shirt;
    int skin;
    int hair;
    Hair style;
    bool glasses = false;
    bool beard = false;
};

using namespace Art;

// Cap figures wear the shirt's colour on the cap.
const Figure kFigures[kFigureCount] = {
    {kOrange, kNavy, 1, 1, Hair::Short},
    {kPanel, kOrange, 0, 3, Hair::Long},
    {kGreen, kCream, 3, 0, Hair::Curly},
    {kPurple, kCyan, 2, 1, Hair::Bun},
    {kRed, kFigureWell, 4, 0, Hair::Short, false, true},
    {kCyan, kPurple, 0, 4, Hair::Long, true},
    {kRow, kGreen, 2, 5, Hair::Bald, true, true},
    {kRust, kCream, 1, 0, Hair::Quiff},
    {kSlate, kOrange, 3, 0, Hair::Cap},
    {kNavy, kRed, 0, 2, Hair::Curly, true},
    {kFigureWell, kPanel, 4, 0, Hair::Bun},
    {kOrange, kGreen, 2, 2, Hair::Long},
    {kPanel, kCream, 1, 5, Hair::Short, true},
    {kGreen, kNavy, 0, 3, Hair::Quiff, false, true},
    {kPurple, kOrange, 4, 0, Hair::Cap},
    {kCyan, kRed, 3, 1, Hair::Short},
    {kRed, kCyan, 1, 4, Hair::Curly},
    {kRow, kOrange, 0, 1, Hair::Long, true},
    {kRust, kNavy, 2, 0, Hair::Bald, false, true},
    {kMuted, kPurple, 3, 2, Hair::Bun, true},
};

// Hair that falls behind the head and shoulders.
void HairBehind(Svg& svg, const Figure& f) {
    const Rgb hair = kHair[f.hair];
    if (f.style == Hair::Long) svg.Path("M78 112 C72 52 108 46 128 46 C150 46 186 54 178 112 L186 196 L70 196 Z", hair);
    if (f.style == Hair::Bun) svg.Circle(128, 50, 22, hair);
}

void HairOnTop(Svg& svg, const Figure& f) {
    const Rgb hair = kHair[f.hair];
    switch (f.style) {
    case Hair::Short:
    case Hair::Bun:
    case Hair::Long:
        svg.Path("M82 112 C76 62 102 56 128 56 C156 56 182 64 174 112 C166 86 148 80 128 82 C106 82 90 90 82 112 Z",
                 hair);
        break;
    case Hair::Curly:
        for (double x = 86; x <= 170; x += 14) svg.Circle(x, x < 100 || x > 156 ? 86 : 66, 18, hair);
        svg.Circle(128, 60, 20, hair);
        break;
    case Hair::Quiff:
        svg.Path("M82 108 C80 60 110 40 150 44 C176 48 182 76 174 108 C168 84 150 82 130 84 C108 86 92 92 82 108 Z",
                 hair);
        break;
    case Hair::Bald:
        svg.Path("M84 118 C82 100 86 92 92 88 L94 118 Z", hair)
            .Path("M172 118 C174 100 170 92 164 88 L162 118 Z", hair);
        break;
    case Hair::Cap:
        svg.Path("M80 96 C80 56 104 48 128 48 C152 48 176 56 176 96 Z", f.shirt);
        svg.Path("M120 94 L204 94 C204 104 196 108 186 108 L120 108 Z", f.shirt.Shade(-0.25));
        svg.Circle(128, 50, 6, f.shirt.Shade(0.3));
        break;
    }
}

void Face(Svg& svg, const Figure& f) {
    const Rgb skin = kSkin[f.skin];
    svg.Circle(84, 118, 9, skin.Shade(-0.08)).Circle(172, 118, 9, skin.Shade(-0.08));
    svg.Ellipse(128, 114, 44, 50, skin);
    svg.Circle(104, 134, 8, kOrange, 0.25).Circle(152, 134, 8, kOrange, 0.25);
    svg.Circle(111, 116, 5, kCharcoal).Circle(145, 116, 5, kCharcoal);
    if (f.beard) {
        svg.Path("M86 124 C90 166 110 168 128 168 C146 168 166 166 170 124 "
                 "C160 146 146 150 128 150 C110 150 96 146 86 124 Z",
                 kHair[f.hair]);
    }
    svg.Stroke("M114 140 Q128 152 142 140", f.beard ? kCream : kCharcoal, 4);
    if (f.glasses) {
        svg.Ring(111, 116, 13, kCharcoal, 4).Ring(145, 116, 13, kCharcoal, 4);
        svg.Stroke("M124 114 L132 114", kCharcoal, 4);
    }
}

} // namespace

std::string FigureSvg(int n) {
    if (n < 0 || n >= kFigureCount) throw std::out_of_range("no figure " + std::to_string(n));
    const Figure& f = kFigures[n];
    const Rgb skin = kSkin[f.skin];
    Svg svg;
    svg.Rect(0, 0, kPictureSide, kPictureSide, f.background);
    svg.Circle(128, 128, 112, f.background.Shade(0.18));
    HairBehind(svg, f);
    svg.Path("M36 256 C36 198 76 170 128 170 C180 170 220 198 220 256 Z", f.shirt);
    svg.Rect(110, 144, 36, 34, skin.Shade(-0.12), 8);
    svg.Path("M106 172 L128 198 L150 172 Z", skin.Shade(-0.12));
    svg.Stroke("M104 174 L128 204 L152 174", f.shirt.Shade(-0.25), 6);
    Face(svg, f);
    HairOnTop(svg, f);
    return svg.Document();
}

} // namespace Tavo::Ludara::AvatarTool
