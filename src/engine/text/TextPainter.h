#pragma once
// Paints a layout's glyphs into one RGBA32 image with straight alpha, just large enough for
// their ink. Glyph coverage is tinted with each glyph's colour and composited "over", so
// overlapping glyphs (tight line spacing) blend instead of punching holes.

#include <memory>

#include "engine/math/Vector.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextImage.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRequest.h"

namespace Engine {

struct PaintedText {
    std::shared_ptr<const TextImage> image;  // null when there is no ink
    Vec2 offset;                             // canvas units from the box's top-left
    Vec2 size;                               // canvas units
};

class TextPainter {
public:
    // Longest image side in pixels; ink beyond it is dropped (with a warning) rather than
    // asking for a surface no renderer can upload.
    static constexpr int kMaxImageSide = 16384;

    explicit TextPainter(GlyphCache& glyphs) : glyphs_(glyphs) {}

    PaintedText Paint(const TextRequest& request, const TextLayout& layout);

private:
    GlyphCache& glyphs_;
};

} // namespace Engine
