#pragma once
// Open fonts per (bold, pixel size). A file that cannot be opened is logged once for that size
// and then answered with null at once, so a missing font costs no repeated disk access.
// Main thread only.

#include <filesystem>
#include <map>
#include <utility>

struct _TTF_Font;

namespace Engine {

struct FontMetrics {
    int height = 0;    // pixels of one line's glyph box
    int ascent = 0;    // pixels from the box's top to the baseline
    int lineSkip = 0;  // pixels from one baseline to the next
};

class FontCache {
public:
    static constexpr int kMaxPixelSize = 1024;  // larger sizes are clamped

    FontCache();  // initialises SDL_ttf (reference-counted)
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the file cannot be opened (logged the first time for this size).
    _TTF_Font* Get(bool bold, int pixelSize);
    FontMetrics Metrics(_TTF_Font* font) const;

    void SetFiles(std::filesystem::path regular, std::filesystem::path bold);
    std::size_t OpenedCount() const { return opened_; }

private:
    void CloseAll();

    std::filesystem::path regular_;
    std::filesystem::path bold_;
    std::map<std::pair<bool, int>, _TTF_Font*> fonts_;  // null entries remember failures
    bool ready_ = false;
    std::size_t opened_ = 0;
};

} // namespace Engine
