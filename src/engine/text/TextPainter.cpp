#include "engine/text/TextPainter.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/text/TextLayouter.h"
#include "platform/core/Log.h"

namespace Engine {
namespace {

struct Placed {
    const Glyph* glyph;
    int left;  // pixels, box-relative
    int top;
    Color color;
};

struct PixelRect {
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;

    void Add(int l, int t, int r, int b) {
        left = std::min(left, l);
        top = std::min(top, t);
        right = std::max(right, r);
        bottom = std::max(bottom, b);
    }
    bool Empty() const { return right <= left || bottom <= top; }
};

int ToPixels(float canvas, float scale) { return static_cast<int>(std::lround(canvas * scale)); }

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Source-over in straight alpha: the destination keeps what shows through the new coverage.
void Blend(std::uint8_t* pixel, Color color, float coverage) {
    const float srcA = coverage * std::clamp(color.a, 0.0f, 1.0f);
    if (srcA <= 0) return;
    const float dstA = static_cast<float>(pixel[3]) / 255.0f;
    const float outA = srcA + dstA * (1 - srcA);
    const float keep = dstA * (1 - srcA);
    const float channels[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        const float dst = static_cast<float>(pixel[c]) / 255.0f;
        pixel[c] = ToByte((std::clamp(channels[c], 0.0f, 1.0f) * srcA + dst * keep) / outA);
    }
    pixel[3] = ToByte(outA);
}

void Composite(SDL_Surface* surface, const PixelRect& bounds, const Placed& placed) {
    const Glyph& glyph = *placed.glyph;
    for (int y = 0; y < glyph.height; ++y) {
        const int surfaceY = placed.top + y - bounds.top;
        if (surfaceY < 0 || surfaceY >= surface->h) continue;
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + surfaceY * surface->pitch;
        for (int x = 0; x < glyph.width; ++x) {
            const int surfaceX = placed.left + x - bounds.left;
            if (surfaceX < 0 || surfaceX >= surface->w) continue;
            const std::uint8_t coverage =
                glyph.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(glyph.width) +
                               static_cast<std::size_t>(x)];
            if (coverage != 0) Blend(row + surfaceX * 4, placed.color, static_cast<float>(coverage) / 255.0f);
        }
    }
}

} // namespace

PaintedText TextPainter::Paint(const TextRequest& request, const TextLayout& layout) {
    const int pixelSize = PixelSizeOf(request);
    const float scale = request.pixelScale;
    // Glyphs of both weights sit on the baseline of the request's own weight.
    const Glyph* base = glyphs_.Measure(request.bold, pixelSize, ' ');
    if (!base) return {};
    const int baseline = base->ascent;
    std::vector<Placed> placed;
    PixelRect bounds;
    for (const TextLine& line : layout.lines) {
        const int lineTop = ToPixels(line.top, scale);
        for (const TextGlyph& textGlyph : line.glyphs) {
            const Glyph* glyph = glyphs_.Render(textGlyph.bold, pixelSize, textGlyph.codePoint);
            if (!glyph) continue;
            if (glyph->coverage.empty()) continue;
            const int left = ToPixels(textGlyph.x, scale) - glyph->originX;
            const int top = lineTop + baseline - glyph->ascent;
            placed.push_back(Placed{glyph, left, top, textGlyph.color});
            bounds.Add(left, top, left + glyph->width, top + glyph->height);
        }
    }
    if (placed.empty() || bounds.Empty()) return {};
    if (bounds.right - bounds.left > kMaxImageSide || bounds.bottom - bounds.top > kMaxImageSide) {
        Platform::Log::Warning("Text: image larger than " + std::to_string(kMaxImageSide) +
                               " px; the text is cut at that size");
        bounds.right = std::min(bounds.right, bounds.left + kMaxImageSide);
        bounds.bottom = std::min(bounds.bottom, bounds.top + kMaxImageSide);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, bounds.right - bounds.left,
                                                          bounds.bottom - bounds.top, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Platform::Log::Error(std::string("Text: cannot create an image: ") + SDL_GetError());
        return {};
    }
    SDL_FillRect(surface, nullptr, 0);
    SDL_LockSurface(surface);
    for (const Placed& glyph : placed) Composite(surface, bounds, glyph);
    SDL_UnlockSurface(surface);
    PaintedText painted;
    painted.image = std::make_shared<const TextImage>(surface);
    painted.offset = {static_cast<float>(bounds.left) / scale, static_cast<float>(bounds.top) / scale};
    painted.size = {static_cast<float>(surface->w) / scale, static_cast<float>(surface->h) / scale};
    return painted;
}

} // namespace Engine
