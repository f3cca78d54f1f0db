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

std::size_t LayoutBytes(const TextRequest& request, const TextLayout& layout) {
    std::size_t bytes = sizeof(TextLayout) + request.text.capacity();
    for (const TextLine& line : layout.lines) {
        bytes += sizeof(TextLine) + line.text.capacity() + line.glyphs.capacity() * sizeof(TextGlyph);
    }
    return bytes;
}

std::size_t ImageBytes(const TextImage* image) {
    return image != nullptr ? static_cast<std::size_t>(image->Width()) * static_cast<std::size_t>(image->Height()) * 4
                            : 0;
}

} // namespace

TextRasterizer::TextRasterizer(std::size_t capacity, std::size_t byteBudget)
    : capacity_(std::max<std::size_t>(1, capacity)),
      byteBudget_(std::max<std::size_t>(1, byteBudget)),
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
        found->second->lastUsed = frame_;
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
    entry.bytes = LayoutBytes(request, *entry.layout);
    entry.lastUsed = frame_;
    cachedBytes_ += entry.bytes;
    entries_.push_front(std::move(entry));
    index_.emplace(request, entries_.begin());
    EvictOverBudget();
    return entries_.front();
}

void TextRasterizer::Rasterise(Entry& entry) {
    PaintedText painted = TextPainter(*glyphs_).Paint(entry.request, *entry.layout);
    entry.image = std::move(painted.image);
    entry.offset = painted.offset;
    entry.size = painted.size;
    entry.rasterised = true;
    entry.bytes += ImageBytes(entry.image.get());
    cachedBytes_ += ImageBytes(entry.image.get());
    ++stats_.rasterisations;
}

void TextRasterizer::MarkDrawn(EntryList::iterator entry) {
    if (entry->drawnPlace) drawn_.splice(drawn_.begin(), drawn_, *entry->drawnPlace);
    else entry->drawnPlace = drawn_.insert(drawn_.begin(), entry);
    entry->lastDrawn = frame_;
}

TextResult TextRasterizer::Render(const TextRequest& request) {
    Entry& entry = Lookup(request);  // now the first entry
    if (!entry.rasterised) Rasterise(entry);
    MarkDrawn(entries_.begin());
    // Results are copied out before the budget is enforced, which never drops the newest entry.
    TextResult result{entry.image, entry.layout, entry.offset, entry.size};
    EvictOverBudget();
    return result;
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
    EvictOverBudget();
}

void TextRasterizer::SetByteBudget(std::size_t bytes) {
    byteBudget_ = std::max<std::size_t>(1, bytes);
    EvictOverBudget();
}

void TextRasterizer::ClearCache() {
    index_.clear();
    drawn_.clear();
    entries_.clear();
    cachedBytes_ = 0;
}

void TextRasterizer::DropImage(Entry& entry) {
    const std::size_t bytes = ImageBytes(entry.image.get());
    entry.bytes -= bytes;
    cachedBytes_ -= bytes;
    entry.image.reset();
    entry.rasterised = false;
    drawn_.erase(*entry.drawnPlace);
    entry.drawnPlace.reset();
}

void TextRasterizer::Erase(EntryList::iterator entry) {
    if (entry->drawnPlace) drawn_.erase(*entry->drawnPlace);
    cachedBytes_ -= entry->bytes;
    index_.erase(entry->request);
    entries_.erase(entry);
}

// The newest entry always stays, so a single text larger than the budget is still drawn.
void TextRasterizer::EvictOverBudget() {
    while (entries_.size() > 1 && (entries_.size() > capacity_ || cachedBytes_ > byteBudget_)) {
        Erase(std::prev(entries_.end()));
        ++stats_.evictions;
    }
}

void TextRasterizer::EndFrame() {
    const auto expired = [this](std::uint64_t frame) { return frame + kIdleFramesBeforeRelease < frame_; };
    ++frame_;
    while (!drawn_.empty() && expired(drawn_.back()->lastDrawn)) {
        DropImage(*drawn_.back());
        ++stats_.expiredImages;
    }
    while (!entries_.empty() && expired(entries_.back().lastUsed)) {
        Erase(std::prev(entries_.end()));
        ++stats_.expiredEntries;
    }
}

} // namespace Engine
