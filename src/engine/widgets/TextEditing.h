#pragma once
// The editing steps of a single-line field on UTF-8 text, by whole code points: a caret never
// stands inside a multibyte character, and a limit counts characters, not bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::TextEditing {

std::size_t CountCodePoints(std::string_view text);
std::size_t NextBoundary(std::string_view text, std::size_t offset);
std::size_t PreviousBoundary(std::string_view text, std::size_t offset);
// The longest prefix of `text` holding at most `count` code points.
std::string_view FirstCodePoints(std::string_view text, std::size_t count);
// Typed text without line breaks, tabs or other control characters (a single-line field).
std::string Printable(std::string_view text);

} // namespace Engine::TextEditing
