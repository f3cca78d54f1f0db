#include "engine/text/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/text/TextRasterizer.h"
#include "platform/core/Log.h"

namespace Engine {

FontCache::FontCache()
    : regular_(TextRasterizer::kDefaultRegularFont), bold_(TextRasterizer::kDefaultBoldFont) {
    ready_ = TTF_Init() == 0;
    if (!ready_) Platform::Log::Error(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
}

FontCache::~FontCache() {
    CloseAll();
    if (ready_) TTF_Quit();
}

TTF_Font* FontCache::Get(bool bold, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto key = std::make_pair(bold, pixelSize);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    TTF_Font* font = nullptr;
    const std::filesystem::path& path = bold ? bold_ : regular_;
    if (ready_) font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font) {
        // Kerning off: the layout places glyphs by their advances alone, so what is measured is
        // exactly what is drawn.
        TTF_SetFontKerning(font, 0);
        ++opened_;
    } else {
        const std::string reason = ready_ ? TTF_GetError() : "SDL_ttf not started";
        Platform::Log::Error("Text: cannot open font \"" + path.string() + "\" at " + std::to_string(pixelSize) +
                             " px: " + reason);
    }
    fonts_.emplace(key, font);
    return font;
}

FontMetrics FontCache::Metrics(TTF_Font* font) const {
    return {TTF_FontHeight(font), TTF_FontAscent(font), TTF_FontLineSkip(font)};
}

void FontCache::SetFiles(std::filesystem::path regular, std::filesystem::path bold) {
    CloseAll();
    regular_ = std::move(regular);
    bold_ = std::move(bold);
}

void FontCache::CloseAll() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
}

} // namespace Engine
