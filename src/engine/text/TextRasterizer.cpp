#include "engine/text/TextRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/text/FontCache.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayouter.h"
#include "engine/text/TextPainter.h"

namespace Engine {
namespace {

template <class Request>
auto FloatFields(Request& r) {
    return std::array{&r.fontSize, &r.pixelScale, &r.color.r, &r.color.g, &r.color.b, &r.color.a,
                      &r.lineSpacing, &r.boxSize.x, &r.boxSize.y};
}

bool HasNaN(const TextRequest& request) {
    const auto fields = FloatFields(request);
    return std::any_of(fields.begin(), fields.end(), [](const float* value) { return std::isnan(*value); });
}

// A NaN never equals itself, so a request holding one could never be found again, nor evicted
// by its key. It is drawn as if the value were 0 (for sizes: empty; for the box: unbounded).
TextRequest WithoutNaN(TextRequest request) {
    for (float* value : FloatFields(request))
        if (std::isnan(*value)) *value = 0;
    return request;
}

} // namespace

TextRasterizer::TextRasterizer(std::size_t capacity)
    : capacity_(std::max<std::size_t>(1, capacity)),
      fonts_(std::make_unique<FontCache>()),
      glyphs_(std::make_unique<GlyphCache>(*fonts_)) {}

TextRasterizer::~TextRasterizer() {
    ClearCache();
    glyphs_.reset();
    fonts_.reset();
}

TextRasterizer& TextRasterizer::Default() {
    static TextRasterizer instance;
    return instance;
}

TextRasterizer::Entry& TextRasterizer::Lookup(const TextRequest& request) {
    if (HasNaN(request)) return Lookup(WithoutNaN(request));
    if (const auto found = index_.find(request); found != index_.end()) {
        ++stats_.cacheHits;
        entries_.splice(entries_.begin(), entries_, found->second);
        return *found->second;
    }
    ++stats_.cacheMisses;
    glyphs_->Trim();
    const std::size_t openedBefore = fonts_->OpenedCount();
    Entry entry;
    entry.request = request;
    entry.layout = TextLayouter(*fonts_, *glyphs_).Layout(request);
    ++stats_.layouts;
    stats_.fontsOpened += fonts_->OpenedCount() - openedBefore;
    entries_.push_front(std::move(entry));
    index_.emplace(request, entries_.begin());
    EvictOverCapacity();
    return entries_.front();
}

void TextRasterizer::Rasterise(Entry& entry) {
    PaintedText painted = TextPainter(*glyphs_).Paint(entry.request, *entry.layout);
    entry.image = std::move(painted.image);
    entry.offset = painted.offset;
    entry.size = painted.size;
    entry.rasterised = true;
    ++stats_.rasterisations;
}

TextResult TextRasterizer::Render(const TextRequest& request) {
    Entry& entry = Lookup(request);
    if (!entry.rasterised) Rasterise(entry);
    return TextResult{entry.image, entry.layout, entry.offset, entry.size};
}

std::shared_ptr<const TextLayout> TextRasterizer::Measure(const TextRequest& request) {
    return Lookup(request).layout;
}

void TextRasterizer::SetFontFiles(std::filesystem::path regular, std::filesystem::path bold) {
    ClearCache();
    glyphs_->Clear();
    fonts_->SetFiles(std::move(regular), std::move(bold));
}

void TextRasterizer::SetCapacity(std::size_t capacity) {
    capacity_ = std::max<std::size_t>(1, capacity);
    EvictOverCapacity();
}

void TextRasterizer::ClearCache() {
    index_.clear();
    entries_.clear();
}

void TextRasterizer::EvictOverCapacity() {
    while (entries_.size() > capacity_) {
        index_.erase(entries_.back().request);
        entries_.pop_back();
        ++stats_.evictions;
    }
}

} // namespace Engine
