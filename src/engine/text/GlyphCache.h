#pragma once
// Glyph advances and coverage bitmaps per (bold, pixel size, code point). Layout asks only for
// advances; a bitmap is drawn the first time a glyph is painted. Colour is applied when
// painting, so one bitmap serves every colour. Main thread only.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/text/FontCache.h"

namespace Engine {

struct Glyph {
    int advance = 0;      // pixels the pen moves
    bool rendered = false;
    // Coverage (0..255) of the glyph's box: `width` x `height` pixels whose top is the font's top
    // line and whose pen origin is `originX` pixels from the left (glyphs may reach left of it).
    int width = 0;
    int height = 0;
    int originX = 0;
    int ascent = 0;       // the font's ascent, to put the baseline of mixed weights on one line
    std::vector<std::uint8_t> coverage;
};

class GlyphCache {
public:
    // Past this many glyphs or coverage bytes the cache starts over; only Trim() does it,
    // between texts, so no glyph reference held during one layout or painting goes stale.
    static constexpr std::size_t kMaxGlyphs = 8192;
    static constexpr std::size_t kMaxCoverageBytes = 32u << 20;

    explicit GlyphCache(FontCache& fonts) : fonts_(fonts) {}

    // Null when the font cannot be opened. Control characters advance 0 and draw nothing.
    const Glyph* Measure(bool bold, int pixelSize, char32_t codePoint);
    // As Measure, with the coverage bitmap drawn.
    const Glyph* Render(bool bold, int pixelSize, char32_t codePoint);

    void Trim();
    void Clear();

private:
    Glyph* Find(bool bold, int pixelSize, char32_t codePoint);

    FontCache& fonts_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::size_t coverageBytes_ = 0;
};

} // namespace Engine
