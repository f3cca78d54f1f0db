#pragma once
// The laid-out lines of one request, and the caret queries an input field needs. All positions
// are in canvas units relative to the box's top-left corner, x to the right and y DOWN (text
// grows downwards); the renderer converts to the canvas's y-up space.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {

// One glyph placed on a line: its source bytes [sourceBegin, sourceEnd), its pen position and
// style. An ellipsis that replaces dropped text covers no source bytes.
struct TextGlyph {
    char32_t codePoint = 0;
    std::size_t sourceBegin = 0;
    std::size_t sourceEnd = 0;
    float x = 0;        // left edge of the advance, box-relative
    float advance = 0;
    bool bold = false;
    Color color;
};

struct TextLine {
    std::vector<TextGlyph> glyphs;
    std::string text;          // the visible characters of the line, UTF-8 (for tests and logs)
    float x = 0;               // left edge after alignment
    float top = 0;             // top edge after vertical alignment
    float width = 0;
    std::size_t sourceBegin = 0;  // byte range of the source this line covers
    std::size_t sourceEnd = 0;
};

struct TextCaret {
    Vec2 top;          // top end of the caret line
    float height = 0;  // the line height
};

class TextLayout {
public:
    std::vector<TextLine> lines;  // the lines that are shown (after truncation)
    Vec2 preferredSize;   // width unwrapped, height of every wrapped line, before truncation
    float lineHeight = 0; // canvas units from one line's top to the next
    float fontHeight = 0; // canvas units of one line's glyph box
    std::size_t sourceSize = 0;  // bytes of the request's text
    bool truncated = false;      // some text was dropped (Truncate/Ellipsis)

    // Where the caret stands before the code point at byteOffset (or after the text's end).
    // An offset inside a multibyte character moves back to that character's first byte; one
    // past the end is clamped.
    TextCaret CaretAt(std::size_t byteOffset) const;

    // The caret offset (a code-point boundary of the source) closest to a box-relative point:
    // the nearest line by y, then the nearest glyph edge by x.
    std::size_t OffsetAt(Vec2 point) const;
};

} // namespace Engine
