#pragma once
// The rich-text subset: <b>…</b>, <color=#RRGGBB>, <color=#RRGGBBAA> and <color=name> … </color>,
// nested. A tag that is malformed, unknown or closes something not open is kept as literal text,
// so a stray '<' in a chat message shows as typed. Pure functions; no fonts involved.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

// A stretch of visible text with one style. sourceOffsets[i] is the byte offset in the markup of
// text[i], so carets and clicks can be mapped back to the source string.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    std::vector<std::size_t> sourceOffsets;

    bool operator==(const TextRun&) const = default;
};

// Splits markup into styled runs. Adjacent characters with the same style share one run.
std::vector<TextRun> ParseRichText(std::string_view markup, Color baseColor, bool baseBold);

// The whole string as one run of the base style (plain texts; input fields).
std::vector<TextRun> PlainRun(std::string_view text, Color baseColor, bool baseBold);

// "#RRGGBB", "#RRGGBBAA" (hex digits of either case) or a colour name ("red", "grey", …).
std::optional<Color> ParseColorValue(std::string_view value);

} // namespace Engine
