#pragma once
// What to draw: one text with its style and the box it is laid out in. A request is a plain
// value; equal requests give equal results, which is what lets the rasterizer cache by request.

#include <cstddef>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

// What happens to text that does not fit the box.
enum class TextOverflow {
    Overflow,  // drawn beyond the box
    Truncate,  // lines below the box and characters past its right edge are dropped
    Ellipsis,  // as Truncate, and the last kept line ends in "…" where text was dropped
};

struct TextRequest {
    std::string text;              // UTF-8; markup when richText is on
    float fontSize = 14;           // em size in canvas units
    float pixelScale = 1;          // device pixels per canvas unit, so text stays sharp
    Color color = Color::White();  // base colour (markup may override it per run)
    bool bold = false;             // base weight (<b> turns bold on inside)
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    bool wrap = true;              // break lines at spaces to fit the box width
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1;         // multiple of the font's line height
    Vec2 boxSize;                  // canvas units; a dimension <= 0 is unbounded (no wrap/cut)
    bool richText = true;          // parse <b> and <color>; off for input fields
    bool passwordMask = false;     // every code point drawn as '*' (markup is not parsed)

    bool operator==(const TextRequest&) const = default;
};

struct TextRequestHash {
    std::size_t operator()(const TextRequest& request) const;
};

} // namespace Engine
