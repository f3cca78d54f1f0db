#include "account/rules/LoginRules.h"

#include <algorithm>
#include <cctype>

#include "platform/text/EmailPattern.h"

namespace Tavo::Ludara::LoginRules {
namespace {

constexpr std::string_view kTokenKey = "access_token=";
constexpr std::string_view kNicknameWord = "apelido";
constexpr std::size_t kShortestPassword = 6;

std::size_t CodePoints(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

bool IsValidPassword(std::string_view password) { return CodePoints(password) >= kShortestPassword; }

bool IsValidEmail(std::string_view email) { return !email.empty() && Platform::Text::EmailPattern::Matches(email); }

std::vector<std::string> LaunchTokens(std::string_view address) {
    std::vector<std::string> tokens;
    const std::size_t question = address.find('?');
    if (question == std::string_view::npos) return tokens;
    std::string_view query = address.substr(question + 1);
    query = query.substr(0, query.find('?'));
    while (true) {
        const std::size_t amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        if (piece.find(kTokenKey) != std::string_view::npos && piece.size() > kTokenKey.size()) {
            tokens.emplace_back(piece.substr(kTokenKey.size()));
        }
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return tokens;
}

std::string WithEmail(std::string_view message, std::string_view email) {
    std::string text(message);
    for (std::size_t at = text.find(MARKER_TEXT); at != std::string::npos; at = text.find(MARKER_TEXT, at + email.size())) {
        text.replace(at, MARKER_TEXT.size(), email);
    }
    return text;
}

bool MentionsNickname(std::string_view message, bool anyLetterCase) {
    if (!anyLetterCase) return message.find(kNicknameWord) != std::string_view::npos;
    std::string lower(message);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(kNicknameWord) != std::string::npos;
}

} // namespace Tavo::Ludara::LoginRules
