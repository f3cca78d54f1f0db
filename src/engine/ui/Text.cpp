#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/View.h"

namespace Engine {

TextRasterizer& Text::Rasterizer() { return TextRasterizer::Default(); }

bool Text::HasColorTags() const { return richText && text.find("<color") != std::string::npos; }

TextRequest Text::Request() const {
    TextRequest request;
    request.text = text;
    request.fontSize = fontSize;
    request.pixelScale = pixelScale_;
    request.bold = bold;
    request.alignH = alignH;
    request.alignV = alignV;
    request.wrap = wrap;
    request.overflow = overflow;
    request.lineSpacing = lineSpacing;
    request.boxSize = view().RectSize();
    request.richText = richText;
    request.passwordMask = passwordMask;
    return request;
}

std::shared_ptr<const TextLayout> Text::Layout() const { return Rasterizer().Measure(Request()); }

Vec2 Text::PreferredSize() const { return Layout()->preferredSize; }

CanvasRect Text::LocalBounds() const {
    const Vec2 min = view().RectMin();
    const Vec2 size = view().RectSize();
    CanvasRect bounds{min, min + size};
    const std::shared_ptr<const TextLayout> layout = Layout();
    // Glyphs may reach a little past their advances (bold, accents): half a line of margin.
    const float margin = layout->fontHeight * 0.5f;
    const float lineHeight = std::max(layout->lineHeight, layout->fontHeight);
    for (const TextLine& line : layout->lines) {
        // Layout runs y down from the box's top-left corner; the view's space runs y up.
        const CanvasRect reach{{min.x + line.x - margin, min.y + size.y - line.top - lineHeight - margin},
                               {min.x + line.x + line.width + margin, min.y + size.y - line.top + margin}};
        bounds = bounds.Union(reach);
    }
    return bounds;
}

const TextureRef* Text::Build(Painter& painter, Color color) {
    pixelScale_ = painter.PixelScale();
    TextRequest request = Request();
    Color vertexColor = color;
    if (HasColorTags()) {
        // Coloured runs are baked into the picture; only the alpha is applied when drawing.
        request.color = {color.r, color.g, color.b, 1};
        vertexColor = Color::White().WithAlpha(color.a);
    }
    const TextResult result = Rasterizer().Render(request);
    image_ = result.image;
    if (!image_) return nullptr;
    const Vec2 min = view().RectMin();
    const Vec2 topLeft{min.x + result.offset.x, min.y + view().RectSize().y - result.offset.y};
    mesh_.AddQuad({topLeft.x, topLeft.y - result.size.y}, {topLeft.x + result.size.x, topLeft.y}, {0, 0}, {1, 1},
                  vertexColor);
    texture_ = {{TextureKey::Source::Text, image_->Id()}, image_->Surface(), image_};
    return &texture_;
}

} // namespace Engine
