#pragma once
// Conversions between our UTF-8 strings and ICU's UTF-16 strings, shared by the text helpers.
// Invalid UTF-8 turns into U+FFFD replacement characters rather than failing.

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include <unicode/unistr.h>

namespace Platform::Text::Detail {

inline icu::UnicodeString ToIcu(std::string_view utf8) {
    // ICU lengths are 32-bit; longer input is cut rather than wrapped round to a negative size.
    const auto length = static_cast<int32_t>(std::min<std::size_t>(utf8.size(), INT32_MAX));
    return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), length));
}

inline std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace Platform::Text::Detail
