#include "engine/text/GlyphCache.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace Engine {
namespace {

std::uint64_t Key(bool bold, int pixelSize, char32_t codePoint) {
    return (std::uint64_t{bold} << 63) | (static_cast<std::uint64_t>(pixelSize) << 32) | codePoint;
}

bool IsControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0); }

void DrawCoverage(TTF_Font* font, char32_t codePoint, Glyph& glyph) {
    glyph.rendered = true;
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
    if (!drawn) return;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!surface) return;
    glyph.width = surface->w;
    glyph.height = surface->h;
    glyph.coverage.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    bool inked = false;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            const std::uint8_t alpha = row[x * 4 + 3];  // RGBA32 is R, G, B, A in memory
            glyph.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w) +
                           static_cast<std::size_t>(x)] = alpha;
            inked = inked || alpha != 0;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    if (!inked) {  // a space: nothing to paint
        glyph.width = glyph.height = 0;
        glyph.coverage.clear();
    }
}

} // namespace

Glyph* GlyphCache::Find(bool bold, int pixelSize, char32_t codePoint) {
    const std::uint64_t key = Key(bold, pixelSize, codePoint);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;
    TTF_Font* font = fonts_.Get(bold, pixelSize);
    if (!font) return nullptr;
    Glyph glyph;
    glyph.ascent = TTF_FontAscent(font);
    if (IsControl(codePoint)) {
        glyph.rendered = true;
    } else {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0)
            glyph.advance = 0;
        // SDL_ttf starts the pen right of a glyph that reaches left of its origin.
        glyph.originX = std::max(0, -minX);
    }
    return &glyphs_.emplace(key, std::move(glyph)).first->second;
}

const Glyph* GlyphCache::Measure(bool bold, int pixelSize, char32_t codePoint) {
    return Find(bold, pixelSize, codePoint);
}

const Glyph* GlyphCache::Render(bool bold, int pixelSize, char32_t codePoint) {
    Glyph* glyph = Find(bold, pixelSize, codePoint);
    if (glyph && !glyph->rendered) {
        DrawCoverage(fonts_.Get(bold, pixelSize), codePoint, *glyph);
        coverageBytes_ += glyph->coverage.size();
    }
    return glyph;
}

void GlyphCache::Trim() {
    if (glyphs_.size() > kMaxGlyphs || coverageBytes_ > kMaxCoverageBytes) Clear();
}

void GlyphCache::Clear() {
    glyphs_.clear();
    coverageBytes_ = 0;
}

} // namespace Engine
