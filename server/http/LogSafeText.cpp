/*
 * Turns request text into text for the log. A target takes two passes: its query values are masked
 * first, then the result is escaped within a character budget. LogSafeText does only the escaping,
 * while a note has its control bytes replaced one for one and keeps its spaces.
 */
#include "server/http/LogSafeText.h"

#include <algorithm>

namespace Tavo::Ludara::Server {
namespace {

bool Unsafe(unsigned char byte) { return byte <= 0x20 || byte == 0x7f; }

// Appends the escaped text while it fits in `room` characters; returns how many bytes of text it
// took.
std::size_t AppendEscaped(std::string& out, std::string_view text, std::size_t room) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::size_t taken = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const std::size_t width = Unsafe(byte) ? 3 : 1;
        // An escape that does not fit is left out whole: with 2 characters of room, a space, which
        // needs 3, ends the loop.
        if (width > room) break;
        room -= width;
        if (width == 3) {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0f]);
        } else {
            out.push_back(c);
        }
        ++taken;
    }
    return taken;
}

// The target with each query value shown as "*"; only its first kMaxLoggedTarget bytes, since no
// more of it is ever logged.
std::string MaskQueryValues(std::string_view target) {
    target = target.substr(0, kMaxLoggedTarget);
    const std::size_t mark = target.find('?');
    if (mark == std::string_view::npos) return std::string(target);
    std::string masked(target.substr(0, mark + 1));
    std::string_view query = target.substr(mark + 1);
    while (true) {
        const std::size_t amp = query.find('&');
        // Without another "&", amp is npos and pair is the rest of the query. "c=12&x" comes out
        // as "c=*&x": a name without "=" stays as it is.
        const std::string_view pair = query.substr(0, amp);
        const std::size_t equals = pair.find('=');
        masked += equals == std::string_view::npos ? pair : pair.substr(0, equals + 1);
        if (equals != std::string_view::npos) masked += '*';
        if (amp == std::string_view::npos) break;
        masked += '&';
        query.remove_prefix(amp + 1);
    }
    return masked;
}

} // namespace

std::string LogSafeText(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    // A byte grows to 3 characters at most, so this room never cuts the text.
    AppendEscaped(safe, text, text.size() * 3);
    return safe;
}

std::string LogSafeTarget(std::string_view target) {
    const std::string masked = MaskQueryValues(target);
    std::string safe;
    const std::size_t taken = AppendEscaped(safe, masked, kMaxLoggedTarget);
    // Both tests are needed: masking can shorten a cut target until it fits, or lengthen a short
    // one, as "c=" becomes "c=*". The suffix gives the size as received and comes on top of the
    // limit.
    if (taken < masked.size() || target.size() > kMaxLoggedTarget) {
        safe += "...(" + std::to_string(target.size()) + " bytes)";
    }
    return safe;
}

std::string LogSafeNote(std::string note) {
    std::replace_if(note.begin(), note.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }, '?');
    return note;
}

} // namespace Tavo::Ludara::Server
