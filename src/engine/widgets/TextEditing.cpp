#include "engine/widgets/TextEditing.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace Engine::TextEditing {

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = NextBoundary(text, offset)) ++count;
    return count;
}

std::size_t NextBoundary(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    return offset + Utf8::DecodeAt(text, offset).length;
}

std::size_t PreviousBoundary(std::string_view text, std::size_t offset) {
    if (offset == 0 || text.empty()) return 0;
    return Utf8::CodePointStart(text, std::min(offset, text.size()) - 1);
}

std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (std::size_t i = 0; i < count && offset < text.size(); ++i) offset = NextBoundary(text, offset);
    return text.substr(0, offset);
}

std::string Printable(std::string_view text) {
    std::string out;
    for (std::size_t offset = 0; offset < text.size();) {
        const Utf8::Decoded decoded = Utf8::DecodeAt(text, offset);
        const char32_t c = decoded.codePoint;
        if (c >= 0x20 && c != 0x7f && !(c >= 0x80 && c < 0xa0)) out.append(text.substr(offset, decoded.length));
        offset += decoded.length;
    }
    return out;
}

} // namespace Engine::TextEditing
