#pragma once
// Lays out and rasterises texts with SDL2_ttf and DejaVu Sans (regular and bold).
//
//   TextRasterizer text;                       // or TextRasterizer::Default()
//   TextResult r = text.Render(request);       // cached: unchanged request → no new work
//   draw r.image at box top-left + r.offset, r.size canvas units large
//   r.layout->CaretAt(byte) / OffsetAt(point)  // input fields
//   text.Measure(request).preferredSize        // content-size fitters, layout groups
//
// Fonts are cached per (bold, pixel size); results per request, in an LRU bounded by the bytes
// its images and layouts hold (and by a count of entries), so a text that is redrawn every
// frame costs one lookup and no screen whose texts fit the budget ever lays them out again.
// EndFrame() drops images not drawn, and layouts not used, for kIdleFramesBeforeRelease frames,
// oldest first and only as many as expired, so what left the screen goes in bounded time
// without a sweep over the whole cache. A font that cannot be opened is logged once per file
// and size and gives empty results; nothing throws.
//
// Main thread only: no locks, and SDL_ttf is not thread-safe either.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/math/Vector.h"
#include "engine/text/TextImage.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRequest.h"

namespace Engine {

struct TextResult {
    std::shared_ptr<const TextImage> image;    // null when nothing is visible or fonts failed
    std::shared_ptr<const TextLayout> layout;  // never null (empty lines when fonts failed)
    Vec2 offset;  // canvas units from the box's top-left corner to the image's (y down)
    Vec2 size;    // canvas units the image covers (its pixels / pixelScale)
};

struct TextRasterizerStats {
    std::uint64_t rasterisations = 0;  // images drawn
    std::uint64_t layouts = 0;         // requests laid out
    std::uint64_t cacheHits = 0;
    std::uint64_t cacheMisses = 0;
    std::uint64_t evictions = 0;       // entries dropped for the budget or the count
    std::uint64_t expiredImages = 0;   // images dropped after going undrawn
    std::uint64_t expiredEntries = 0;  // entries dropped after going unused
    std::uint64_t fontsOpened = 0;
};

class FontCache;
class GlyphCache;

class TextRasterizer {
public:
    static constexpr std::size_t kDefaultCapacity = 16384;  // cached results (LRU)
    // Bytes of images and layouts the cache may hold: several screens full of distinct texts.
    static constexpr std::size_t kDefaultByteBudget = 64u * 1024u * 1024u;
    // Frames an image may go undrawn, or an entry unused, before EndFrame drops it.
    static constexpr std::uint64_t kIdleFramesBeforeRelease = 120;
    static constexpr const char* kDefaultRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDefaultBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Initialises SDL_ttf (reference-counted, no video subsystem needed).
    explicit TextRasterizer(std::size_t capacity = kDefaultCapacity, std::size_t byteBudget = kDefaultByteBudget);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // The process's shared instance, created on first use.
    static TextRasterizer& Default();

    // Layout and image; from the cache when this exact request was rendered before.
    TextResult Render(const TextRequest& request);
    // Layout only (no image is drawn); shares the cache with Render.
    std::shared_ptr<const TextLayout> Measure(const TextRequest& request);

    // Replaces the font files (tests, other platforms); drops every cached font and result.
    void SetFontFiles(std::filesystem::path regular, std::filesystem::path bold);
    // Shrinks (evicting least recently used results) or grows the result cache; at least 1.
    void SetCapacity(std::size_t capacity);
    std::size_t Capacity() const { return capacity_; }
    // Shrinks (evicting least recently used results) or grows the byte budget; at least 1.
    void SetByteBudget(std::size_t bytes);
    std::size_t ByteBudget() const { return byteBudget_; }
    std::size_t CachedCount() const { return entries_.size(); }
    // Bytes the cached images and layouts hold now.
    std::size_t CachedBytes() const { return cachedBytes_; }
    void ClearCache();

    // Ends a drawn frame: what went unused for kIdleFramesBeforeRelease frames is dropped.
    void EndFrame();

    const TextRasterizerStats& Stats() const { return stats_; }

private:
    struct Entry {
        TextRequest request;
        std::shared_ptr<const TextLayout> layout;
        std::shared_ptr<const TextImage> image;
        Vec2 offset;
        Vec2 size;
        bool rasterised = false;
        std::size_t bytes = 0;       // what the layout and the image hold
        std::uint64_t lastUsed = 0;   // frame of the last Render or Measure
        std::uint64_t lastDrawn = 0;  // frame of the last Render
        std::optional<std::list<std::list<Entry>::iterator>::iterator> drawnPlace;  // in `drawn_`, while rasterised
    };
    using EntryList = std::list<Entry>;
    using DrawnList = std::list<EntryList::iterator>;

    Entry& Lookup(const TextRequest& request);
    void Rasterise(Entry& entry);
    void MarkDrawn(EntryList::iterator entry);
    void DropImage(Entry& entry);
    void Erase(EntryList::iterator entry);
    void EvictOverBudget();

    std::size_t capacity_;
    std::size_t byteBudget_;
    std::size_t cachedBytes_ = 0;
    std::uint64_t frame_ = 0;
    EntryList entries_;  // most recently used first
    DrawnList drawn_;    // the rasterised entries, most recently drawn first
    std::unordered_map<TextRequest, EntryList::iterator, TextRequestHash> index_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<GlyphCache> glyphs_;
    TextRasterizerStats stats_;
};

} // namespace Engine
