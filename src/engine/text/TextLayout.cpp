#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float LineEnd(const TextLine& line) {
    return line.glyphs.empty() ? line.x : line.glyphs.back().x + line.glyphs.back().advance;
}

} // namespace

TextCaret TextLayout::CaretAt(std::size_t byteOffset) const {
    if (lines.empty()) return {{0, 0}, fontHeight};
    byteOffset = std::min(byteOffset, sourceSize);
    // The first line that reaches the offset; past every line, the end of the last.
    const auto lineIt = std::find_if(lines.begin(), lines.end(),
                                     [&](const TextLine& line) { return byteOffset <= line.sourceEnd; });
    const TextLine& line = lineIt == lines.end() ? lines.back() : *lineIt;
    float x = LineEnd(line);
    if (lineIt != lines.end()) {
        // Inside a glyph's bytes means before that glyph, so a multibyte character is never split.
        const auto glyph = std::find_if(line.glyphs.begin(), line.glyphs.end(), [&](const TextGlyph& g) {
            return byteOffset < g.sourceEnd || (g.sourceBegin == g.sourceEnd && byteOffset <= g.sourceBegin);
        });
        if (glyph != line.glyphs.end()) x = glyph->x;
    }
    return {{x, line.top}, fontHeight};
}

std::size_t TextLayout::OffsetAt(Vec2 point) const {
    if (lines.empty()) return 0;
    std::size_t index = 0;
    while (index + 1 < lines.size() && point.y >= lines[index + 1].top) ++index;
    const TextLine& line = lines[index];
    std::size_t best = line.sourceEnd;
    float bestDistance = std::fabs(point.x - LineEnd(line));
    for (const TextGlyph& glyph : line.glyphs) {
        const float distance = std::fabs(point.x - glyph.x);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = glyph.sourceBegin;
        }
    }
    return best;
}

} // namespace Engine
