#pragma once
// Turns a request into placed lines: markup or masking, explicit breaks, wrapping at spaces
// (a word longer than a line is broken between characters), truncation with or without an
// ellipsis, and alignment in the box. Works in whole device pixels, so what the painter draws
// lands on the same pixels the caret queries report.

#include <memory>

#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRequest.h"

namespace Engine {

// The font pixel size a request is drawn at (0 when size or scale is not positive).
int PixelSizeOf(const TextRequest& request);

class TextLayouter {
public:
    TextLayouter(FontCache& fonts, GlyphCache& glyphs) : fonts_(fonts), glyphs_(glyphs) {}

    // An empty layout (no lines) when the request's size is not positive or a font is missing.
    std::shared_ptr<TextLayout> Layout(const TextRequest& request);

private:
    FontCache& fonts_;
    GlyphCache& glyphs_;
};

} // namespace Engine
