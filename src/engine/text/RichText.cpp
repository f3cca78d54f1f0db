#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace Engine {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

constexpr std::array kNamedColors{
    NamedColor{"aqua", 0x00ffffff},      NamedColor{"black", 0x000000ff},
    NamedColor{"blue", 0x0000ffff},      NamedColor{"brown", 0xa52a2aff},
    NamedColor{"cyan", 0x00ffffff},      NamedColor{"darkblue", 0x0000a0ff},
    NamedColor{"fuchsia", 0xff00ffff},   NamedColor{"gray", 0x808080ff},
    NamedColor{"green", 0x008000ff},     NamedColor{"grey", 0x808080ff},
    NamedColor{"lightblue", 0xadd8e6ff}, NamedColor{"lime", 0x00ff00ff},
    NamedColor{"magenta", 0xff00ffff},   NamedColor{"maroon", 0x800000ff},
    NamedColor{"navy", 0x000080ff},      NamedColor{"olive", 0x808000ff},
    NamedColor{"orange", 0xffa500ff},    NamedColor{"purple", 0x800080ff},
    NamedColor{"red", 0xff0000ff},       NamedColor{"silver", 0xc0c0c0ff},
    NamedColor{"teal", 0x008080ff},      NamedColor{"white", 0xffffffff},
    NamedColor{"yellow", 0xffff00ff},
};

Color FromRgba(std::uint32_t rgba) {
    return Color::FromBytes(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                            static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHex(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    if (digits.size() == 6) value = (value << 8) | 0xff;
    return FromRgba(value);
}

enum class TagKind { Bold, Color };

// One '<…>' that reads as a tag of the subset; anything else is text.
struct Tag {
    TagKind kind;
    bool closing;
    Color color;        // for an opening colour tag
    std::size_t begin;  // byte range in the markup, '<' to '>' inclusive
    std::size_t end;
};

std::optional<Tag> ReadTag(std::string_view markup, std::size_t begin) {
    const std::size_t close = markup.find('>', begin);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view body = markup.substr(begin + 1, close - begin - 1);
    const std::size_t end = close + 1;
    if (body == "b") return Tag{TagKind::Bold, false, {}, begin, end};
    if (body == "/b") return Tag{TagKind::Bold, true, {}, begin, end};
    if (body == "/color") return Tag{TagKind::Color, true, {}, begin, end};
    constexpr std::string_view kColorPrefix = "color=";
    if (body.starts_with(kColorPrefix)) {
        if (auto color = ParseColorValue(body.substr(kColorPrefix.size())))
            return Tag{TagKind::Color, false, *color, begin, end};
    }
    return std::nullopt;
}

// Keeps only tags that pair up: a closing tag ends the innermost open tag of its kind. Opening
// tags never closed and closing tags with nothing to close stay literal, so one chat message
// cannot colour every line after it.
std::vector<Tag> PairedTags(const std::vector<Tag>& tags) {
    std::vector<bool> paired(tags.size(), false);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (!tags[i].closing) {
            open.push_back(i);
            continue;
        }
        const auto match = std::find_if(open.rbegin(), open.rend(),
                                        [&](std::size_t o) { return tags[o].kind == tags[i].kind; });
        if (match == open.rend()) continue;
        paired[*match] = paired[i] = true;
        open.erase(std::next(match).base());
    }
    std::vector<Tag> kept;
    for (std::size_t i = 0; i < tags.size(); ++i)
        if (paired[i]) kept.push_back(tags[i]);
    return kept;
}

std::vector<Tag> ScanTags(std::string_view markup) {
    std::vector<Tag> tags;
    for (std::size_t i = markup.find('<'); i != std::string_view::npos; i = markup.find('<', i)) {
        if (auto tag = ReadTag(markup, i)) {
            tags.push_back(*tag);
            i = tag->end;
        } else {
            ++i;
        }
    }
    return tags;
}

// Builds runs byte by byte, starting a new run whenever the style changes.
class RunBuilder {
public:
    explicit RunBuilder(std::vector<TextRun>& runs) : runs_(runs) {}

    void Add(std::string_view markup, std::size_t begin, std::size_t end, Color color, bool bold) {
        if (begin == end) return;
        if (runs_.empty() || !(runs_.back().color == color) || runs_.back().bold != bold)
            runs_.push_back(TextRun{{}, color, bold, {}});
        TextRun& run = runs_.back();
        run.text.append(markup.substr(begin, end - begin));
        for (std::size_t i = begin; i < end; ++i) run.sourceOffsets.push_back(i);
    }

private:
    std::vector<TextRun>& runs_;
};

} // namespace

std::optional<Color> ParseColorValue(std::string_view value) {
    if (value.starts_with('#')) return ParseHex(value.substr(1));
    for (const NamedColor& named : kNamedColors)
        if (named.name == value) return FromRgba(named.rgba);
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view markup, Color baseColor, bool baseBold) {
    const std::vector<Tag> tags = PairedTags(ScanTags(markup));
    std::vector<TextRun> runs;
    RunBuilder builder(runs);
    int boldDepth = 0;
    std::vector<Color> colors;  // open colour tags, innermost last
    std::size_t cursor = 0;
    for (const Tag& tag : tags) {
        builder.Add(markup, cursor, tag.begin, colors.empty() ? baseColor : colors.back(),
                    baseBold || boldDepth > 0);
        cursor = tag.end;
        if (tag.kind == TagKind::Bold) boldDepth += tag.closing ? -1 : 1;
        else if (tag.closing) colors.pop_back();
        else colors.push_back(tag.color);
    }
    builder.Add(markup, cursor, markup.size(), colors.empty() ? baseColor : colors.back(),
                baseBold || boldDepth > 0);
    return runs;
}

std::vector<TextRun> PlainRun(std::string_view text, Color baseColor, bool baseBold) {
    std::vector<TextRun> runs;
    RunBuilder(runs).Add(text, 0, text.size(), baseColor, baseBold);
    return runs;
}

} // namespace Engine
