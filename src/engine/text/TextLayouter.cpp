#include "engine/text/TextLayouter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

constexpr char32_t kEllipsis = 0x2026;
constexpr float kFitSlack = 0.01f;  // pixels; a line exactly as tall as the box still fits
// Box sides are clamped to this many pixels so that absurd sizes never overflow an int.
constexpr float kMaxBoxPixels = 1.0e7f;

// One code point of the visible text, measured in pixels.
struct Char {
    char32_t codePoint = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
    bool bold = false;
    Color color;
    int advance = 0;
};

struct PxLine {
    std::vector<Char> chars;
    int width = 0;
    std::size_t sourceBegin = 0;
    std::size_t sourceEnd = 0;
    bool cut = false;  // characters past the box's right edge were dropped
};

int WidthOf(const std::vector<Char>& chars, std::size_t first, std::size_t last) {
    int width = 0;
    for (std::size_t i = first; i < last; ++i) width += chars[i].advance;
    return width;
}

int Round(float value) { return static_cast<int>(std::lround(value)); }

// A box side in pixels; 0 when it is unbounded (not positive, or not a number).
float BoxPixels(float canvas, float scale) {
    return canvas > 0 ? std::min(canvas * scale, kMaxBoxPixels) : 0.0f;
}

// From the first line's top to the last line's bottom.
float HeightOf(std::size_t lineCount, float pitch, int fontHeight) {
    return lineCount == 0 ? 0.0f : static_cast<float>(lineCount - 1) * pitch + static_cast<float>(fontHeight);
}

// Everything one layout needs to know, in pixels.
struct Frame {
    int pixelSize = 0;
    float scale = 1;
    int maxWidth = 0;     // 0: unbounded
    float maxHeight = 0;  // 0: unbounded
};

class Builder {
public:
    Builder(const TextRequest& request, const Frame& frame, GlyphCache& glyphs)
        : request_(request), frame_(frame), glyphs_(glyphs) {}

    // False when a font is missing.
    bool Measure() {
        if (request_.passwordMask) {
            for (std::size_t i = 0; i < request_.text.size();) {
                const std::size_t length = Utf8::DecodeAt(request_.text, i).length;
                if (!Push('*', i, i + length, request_.bold, request_.color)) return false;
                i += length;
            }
            return true;
        }
        const std::vector<TextRun> runs = request_.richText
                                              ? ParseRichText(request_.text, request_.color, request_.bold)
                                              : PlainRun(request_.text, request_.color, request_.bold);
        for (const TextRun& run : runs) {
            for (std::size_t i = 0; i < run.text.size();) {
                const Utf8::Decoded decoded = Utf8::DecodeAt(run.text, i);
                const std::size_t begin = run.sourceOffsets[i];
                const std::size_t end = run.sourceOffsets[i + decoded.length - 1] + 1;
                if (!Push(decoded.codePoint, begin, end, run.bold, run.color)) return false;
                i += decoded.length;
            }
        }
        return true;
    }

    // Splits at '\n' and wraps each paragraph. Returns the widest paragraph, unwrapped.
    int BreakLines() {
        int widest = 0;
        std::size_t first = 0;
        std::size_t paragraphBegin = 0;
        while (true) {
            std::size_t last = first;
            while (last < chars_.size() && chars_[last].codePoint != '\n') ++last;
            const bool final = last == chars_.size();
            const std::size_t paragraphEnd = final ? request_.text.size() : chars_[last].begin;
            widest = std::max(widest, WidthOf(chars_, first, last));
            Wrap(first, last, paragraphBegin, paragraphEnd);
            if (final) break;
            paragraphBegin = chars_[last].end;
            first = last + 1;
        }
        return widest;
    }

    // Drops what does not fit the box; returns whether anything was dropped.
    bool Truncate(float pitch, int fontHeight) {
        std::size_t kept = lines_.size();
        if (frame_.maxHeight > 0) {
            kept = 0;
            while (kept < lines_.size() && HeightOf(kept + 1, pitch, fontHeight) <= frame_.maxHeight + kFitSlack)
                ++kept;
        }
        const bool droppedBelow = kept < lines_.size();
        lines_.resize(kept);
        bool truncated = droppedBelow;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            PxLine& line = lines_[i];
            const std::optional<Char> lastKept =
                line.chars.empty() ? std::nullopt : std::optional(line.chars.back());
            CutToWidth(line);
            truncated = truncated || line.cut;
            const bool endsEarly = line.cut || (droppedBelow && i + 1 == lines_.size());
            if (request_.overflow == TextOverflow::Ellipsis && endsEarly) AddEllipsis(line, lastKept);
        }
        return truncated;
    }

    std::vector<PxLine>& Lines() { return lines_; }

private:
    bool Push(char32_t codePoint, std::size_t begin, std::size_t end, bool bold, Color color) {
        const Glyph* glyph = glyphs_.Measure(bold, frame_.pixelSize, codePoint);
        if (!glyph) return false;
        chars_.push_back(Char{codePoint, begin, end, bold, color, glyph->advance});
        return true;
    }

    void Emit(std::size_t first, std::size_t last, std::size_t sourceBegin, std::size_t sourceEnd) {
        PxLine line;
        line.chars.assign(chars_.begin() + static_cast<std::ptrdiff_t>(first),
                          chars_.begin() + static_cast<std::ptrdiff_t>(last));
        line.width = WidthOf(chars_, first, last);
        line.sourceBegin = sourceBegin;
        line.sourceEnd = sourceEnd;
        lines_.push_back(std::move(line));
    }

    bool IsSpace(std::size_t i) const { return chars_[i].codePoint == ' '; }

    // Greedy wrapping of chars_[first, last): break at the last space that follows a word, or
    // inside a word that alone is wider than the line. Spaces at a break are dropped.
    void Wrap(std::size_t first, std::size_t last, std::size_t paragraphBegin, std::size_t paragraphEnd) {
        const bool wraps = request_.wrap && frame_.maxWidth > 0;
        std::size_t start = first;
        std::size_t lineBegin = paragraphBegin;
        while (true) {
            std::size_t end = start;
            int width = 0;
            std::optional<std::size_t> breakSpace;
            bool sawWord = false;
            while (end < last && !(wraps && end > start && width + chars_[end].advance > frame_.maxWidth)) {
                if (IsSpace(end) && sawWord) breakSpace = end;
                sawWord = sawWord || !IsSpace(end);
                width += chars_[end].advance;
                ++end;
            }
            if (end == last) {
                Emit(start, last, lineBegin, paragraphEnd);
                return;
            }
            std::size_t cut = IsSpace(end) || !breakSpace ? end : *breakSpace;
            std::size_t next = cut;
            while (cut > start && IsSpace(cut - 1)) --cut;
            while (next < last && IsSpace(next)) ++next;
            if (next == last) {
                Emit(start, cut, lineBegin, paragraphEnd);
                return;
            }
            Emit(start, cut, lineBegin, cut > start ? chars_[cut - 1].end : chars_[start].begin);
            start = next;
            lineBegin = chars_[start].begin;
        }
    }

    void CutToWidth(PxLine& line) const {
        if (frame_.maxWidth <= 0) return;
        while (!line.chars.empty() && line.width > frame_.maxWidth) {
            line.width -= line.chars.back().advance;
            line.chars.pop_back();
            line.cut = true;
        }
    }

    // Ends the line in "…", dropping characters (and the spaces before the cut) to make room.
    // A box too narrow for the ellipsis itself keeps the line as cut.
    void AddEllipsis(PxLine& line, const std::optional<Char>& styleOf) {
        const bool bold = styleOf ? styleOf->bold : request_.bold;
        const Color color = styleOf ? styleOf->color : request_.color;
        const Glyph* glyph = glyphs_.Measure(bold, frame_.pixelSize, kEllipsis);
        if (!glyph) return;
        const auto tooWide = [&] {
            return frame_.maxWidth > 0 && line.width + glyph->advance > frame_.maxWidth;
        };
        while (!line.chars.empty() && (tooWide() || line.chars.back().codePoint == ' ')) {
            line.width -= line.chars.back().advance;
            line.chars.pop_back();
        }
        if (tooWide()) return;
        const std::size_t at = line.chars.empty() ? line.sourceBegin : line.chars.back().end;
        line.chars.push_back(Char{kEllipsis, at, at, bold, color, glyph->advance});
        line.width += glyph->advance;
    }

    const TextRequest& request_;
    const Frame& frame_;
    GlyphCache& glyphs_;
    std::vector<Char> chars_;
    std::vector<PxLine> lines_;
};

float Fraction(TextAlignH align) {
    return align == TextAlignH::Left ? 0.0f : align == TextAlignH::Center ? 0.5f : 1.0f;
}

float Fraction(TextAlignV align) {
    return align == TextAlignV::Top ? 0.0f : align == TextAlignV::Middle ? 0.5f : 1.0f;
}

int AlignOffset(float space, float used, float fraction) { return Round((space - used) * fraction); }

TextLine Place(const PxLine& source, int x, int top, float scale) {
    TextLine line;
    line.x = static_cast<float>(x) / scale;
    line.top = static_cast<float>(top) / scale;
    line.width = static_cast<float>(source.width) / scale;
    line.sourceBegin = source.sourceBegin;
    line.sourceEnd = source.sourceEnd;
    int pen = x;
    for (const Char& c : source.chars) {
        line.glyphs.push_back(TextGlyph{c.codePoint, c.begin, c.end, static_cast<float>(pen) / scale,
                                        static_cast<float>(c.advance) / scale, c.bold, c.color});
        Utf8::Append(line.text, c.codePoint);
        pen += c.advance;
    }
    return line;
}

// Aligns the kept lines in the box (in an unbounded dimension, in the lines' own extent) and
// converts them to canvas units.
void PlaceLines(const TextRequest& request, const std::vector<PxLine>& lines, Vec2 boxPixels, float pitch,
                int fontHeight, TextLayout& layout) {
    int widest = 0;
    for (const PxLine& line : lines) widest = std::max(widest, line.width);
    const float usedHeight = HeightOf(lines.size(), pitch, fontHeight);
    const float alignWidth = boxPixels.x > 0 ? boxPixels.x : static_cast<float>(widest);
    const float alignHeight = boxPixels.y > 0 ? boxPixels.y : usedHeight;
    const int top = AlignOffset(alignHeight, usedHeight, Fraction(request.alignV));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int x = AlignOffset(alignWidth, static_cast<float>(lines[i].width), Fraction(request.alignH));
        const int lineTop = top + Round(static_cast<float>(i) * pitch);
        layout.lines.push_back(Place(lines[i], x, lineTop, request.pixelScale));
    }
}

} // namespace

int PixelSizeOf(const TextRequest& request) {
    const float size = request.fontSize * request.pixelScale;
    if (!(size > 0) || !std::isfinite(size)) return 0;
    return std::clamp(Round(std::min(size, static_cast<float>(FontCache::kMaxPixelSize))), 1,
                      FontCache::kMaxPixelSize);
}

std::shared_ptr<TextLayout> TextLayouter::Layout(const TextRequest& request) {
    auto layout = std::make_shared<TextLayout>();
    layout->sourceSize = request.text.size();
    Frame frame;
    frame.pixelSize = PixelSizeOf(request);
    if (frame.pixelSize == 0 || !(request.pixelScale > 0)) return layout;
    _TTF_Font* baseFont = fonts_.Get(request.bold, frame.pixelSize);
    if (!baseFont) return layout;
    const FontMetrics metrics = fonts_.Metrics(baseFont);
    frame.scale = request.pixelScale;
    const float boxWidth = BoxPixels(request.boxSize.x, frame.scale);
    const float boxHeight = BoxPixels(request.boxSize.y, frame.scale);
    frame.maxWidth = boxWidth > 0 ? std::max(1, static_cast<int>(std::floor(boxWidth + kFitSlack))) : 0;
    const bool truncates = request.overflow != TextOverflow::Overflow;
    frame.maxHeight = truncates ? boxHeight : 0;

    Builder builder(request, frame, glyphs_);
    if (!builder.Measure()) return layout;
    const int widest = builder.BreakLines();
    const float pitch = static_cast<float>(metrics.lineSkip) * std::max(0.0f, request.lineSpacing);
    const float allHeight =
        request.text.empty() ? 0.0f : HeightOf(builder.Lines().size(), pitch, metrics.height);
    layout->preferredSize = {static_cast<float>(widest) / frame.scale, allHeight / frame.scale};
    if (truncates) layout->truncated = builder.Truncate(pitch, metrics.height);

    PlaceLines(request, builder.Lines(), {boxWidth, boxHeight}, pitch, metrics.height, *layout);
    layout->lineHeight = pitch / frame.scale;
    layout->fontHeight = static_cast<float>(metrics.height) / frame.scale;
    return layout;
}

} // namespace Engine
