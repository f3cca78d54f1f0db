#pragma once
// The few UTF-8 steps the text engine needs. Malformed input never stops a text from showing:
// a bad byte decodes as U+FFFD and consumes one byte, so offsets stay inside the string.

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Utf8 {

struct Decoded {
    char32_t codePoint;
    std::size_t length;  // bytes consumed, at least 1
};

// Decodes the code point starting at text[offset] (offset < text.size()).
Decoded DecodeAt(std::string_view text, std::size_t offset);

void Append(std::string& out, char32_t codePoint);

// The start of the code point that holds byte `offset` (offset itself when it starts one).
std::size_t CodePointStart(std::string_view text, std::size_t offset);

} // namespace Engine::Utf8
