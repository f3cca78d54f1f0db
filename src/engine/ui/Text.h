#pragma once
// A text in its view's rectangle, laid out and rasterised by the text engine (DejaVu Sans
// regular or bold, rich-text <b> and <color>). The rasterizer caches by request, so an
// unchanged text costs a lookup per frame and its texture is made once. A text without colour
// tags is rasterised white and tinted when drawn, so colour tweens do not rasterise again.

#include <memory>
#include <string>

#include "engine/text/TextRasterizer.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 32;  // canvas units
    bool bold = false;
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1;
    bool richText = true;
    bool passwordMask = false;

    // The request this text is drawn with at the last pixel scale it was drawn at.
    TextRequest Request() const;
    // Its laid-out lines in box coordinates (top-left origin, y down): carets and hit tests.
    std::shared_ptr<const TextLayout> Layout() const;
    // Unwrapped width and wrapped height, for layout groups and size fitters.
    Vec2 PreferredSize() const;

    static TextRasterizer& Rasterizer();

    // Its box and wherever its lines reach past it.
    CanvasRect LocalBounds() const override;

protected:
    const TextureRef* Build(Painter& painter, Color color) override;

private:
    bool HasColorTags() const;
    float pixelScale_ = 1;
    std::shared_ptr<const TextImage> image_;  // keeps the drawn image, and so its id, alive
    TextureRef texture_;
};

} // namespace Engine
