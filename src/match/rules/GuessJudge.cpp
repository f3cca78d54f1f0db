#include "match/rules/GuessJudge.h"

#include <algorithm>
#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "platform/text/TextNormalizer.h"

namespace Tavo::Ludara {

using Platform::Text::TextNormalizer;

std::string GuessJudge::RemoveDiacritics(std::string_view text) { return TextNormalizer::RemoveDiacritics(text); }

std::string GuessJudge::CollapseWhiteSpace(std::string_view text) {
    std::string collapsed;
    bool spaceDue = false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        // Malformed bytes are not white space: they are kept as they are.
        if (c >= 0 && u_isUWhiteSpace(c)) {
            spaceDue = !collapsed.empty();
            continue;
        }
        if (spaceDue) collapsed += ' ';
        spaceDue = false;
        collapsed.append(text, static_cast<std::size_t>(start), static_cast<std::size_t>(i - start));
    }
    return collapsed;
}

bool GuessJudge::IsBlank(std::string_view text) { return CollapseWhiteSpace(text).empty(); }

// White space goes last: a mark stripped from between two spaces would otherwise leave both.
std::string GuessJudge::Comparable(std::string_view text) {
    return CollapseWhiteSpace(TextNormalizer::ToUpper(RemoveDiacritics(text)));
}

bool GuessJudge::IsRight(std::string_view guess, const std::vector<std::string>& answers) {
    const std::string judged = Comparable(guess);
    // A blank answer in a deck must not turn a pass into a point.
    if (judged.empty()) return false;
    return std::any_of(answers.begin(), answers.end(), [&](const std::string& answer) { return Comparable(answer) == judged; });
}

} // namespace Tavo::Ludara
