/*
 * Checks sign-up texts and prepares nicknames for storing and comparing. The checks decode UTF-8
 * through CodePoints first, so invalid bytes are refused and nickname and password lengths count
 * code points, not bytes. A nickname should pass through ComposedNickname before NicknameProblem
 * and NicknameKey, since both expect the composed form.
 */
#include "server/accounts/SignUpRules.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <optional>
#include <vector>

#include "platform/text/EmailPattern.h"
#include "platform/text/TextNormalizer.h"

namespace Tavo::Ludara::Server {
namespace {

constexpr std::size_t kMinNickname = 3;
constexpr std::size_t kMaxNickname = 16;
constexpr std::size_t kMinPassword = 6;
constexpr std::size_t kMaxPassword = 128;
// Counted in bytes, unlike the limits above: "joão" is 4 code points but 5 bytes.
constexpr std::size_t kMaxEmailBytes = 254;

// The code points of valid UTF-8, or none (a bad byte, an unpaired surrogate, an overlong form).
std::optional<std::vector<UChar32>> CodePoints(std::string_view text) {
    std::vector<UChar32> points;
    int32_t i = 0;
    const auto length = static_cast<int32_t>(text.size());
    while (i < length) {
        UChar32 c = 0;
        U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), i, length, c);
        // U8_NEXT moves i forward itself and reports an ill-formed sequence as a negative value.
        if (c < 0) return std::nullopt;
        points.push_back(c);
    }
    return points;
}

bool HasControl(const std::vector<UChar32>& points) {
    for (const UChar32 c : points) {
        // Format characters, such as the zero-width space, are invisible, so two texts could look
        // alike and still differ.
        if (u_iscntrl(c) || u_charType(c) == U_FORMAT_CHAR) return true;
    }
    return false;
}

} // namespace

std::string ComposedNickname(std::string_view nickname) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    // Invalid UTF-8 is returned unchanged, because fromUTF8 would replace the bad bytes;
    // NicknameProblem then still sees and refuses the original.
    if (U_FAILURE(status) || !CodePoints(nickname)) return std::string(nickname);
    const icu::UnicodeString source =
        icu::UnicodeString::fromUTF8(icu::StringPiece(nickname.data(), static_cast<int32_t>(nickname.size())));
    const icu::UnicodeString composed = nfc->normalize(source, status);
    if (U_FAILURE(status)) return std::string(nickname);
    std::string out;
    composed.toUTF8String(out);
    return out;
}

std::string NicknameKey(std::string_view composedNickname) {
    // "joão" first loses its tilde and then becomes "JOAO", the same key that "Joao" gets.
    return Platform::Text::TextNormalizer::ToUpper(Platform::Text::TextNormalizer::RemoveDiacritics(composedNickname));
}

std::string NicknameProblem(std::string_view composedNickname) {
    static const std::string kRule =
        "O apelido deve ter de 3 a 16 caracteres: letras, números, \"_\" ou \".\".";
    const std::optional<std::vector<UChar32>> points = CodePoints(composedNickname);
    if (!points || points->size() < kMinNickname || points->size() > kMaxNickname) return kRule;
    for (const UChar32 c : *points) {
        // Letters and digits of any script pass. A combining mark left over after composition is
        // neither, so it is refused.
        if (!(u_isalpha(c) || u_isdigit(c) || c == '_' || c == '.')) return kRule;
    }
    return {};
}

std::string EmailProblem(std::string_view email) {
    const std::optional<std::vector<UChar32>> points = CodePoints(email);
    // The points are tested for presence first, as HasControl dereferences them.
    if (!points || email.size() > kMaxEmailBytes || HasControl(*points) ||
        !Platform::Text::EmailPattern::Matches(email)) {
        return "O e-mail informado não é válido.";
    }
    return {};
}

std::string PasswordProblem(std::string_view password) {
    const std::optional<std::vector<UChar32>> points = CodePoints(password);
    // Comes before the length checks, which need decoded points; six letters "é" then count as 6,
    // although they take 12 bytes.
    if (!points || HasControl(*points)) return "A senha contém caracteres que não são aceitos.";
    if (points->size() < kMinPassword) return "A senha deve ter pelo menos 6 caracteres.";
    if (points->size() > kMaxPassword) return "A senha deve ter no máximo 128 caracteres.";
    return {};
}

} // namespace Tavo::Ludara::Server
