#include "match/rules/GuessJudge.h"

#include <algorithm>

#include "platform/text/TextNormalizer.h"

namespace Tavo::Ludara {

using Platform::Text::TextNormalizer;

std::string GuessJudge::RemoveDiacritics(std::string_view text) { return TextNormalizer::RemoveDiacritics(text); }

std::string GuessJudge::Comparable(std::string_view guess) { return TextNormalizer::ToUpper(RemoveDiacritics(guess)); }

bool GuessJudge::IsRight(std::string_view guess, const std::vector<std::string>& answers) {
    const std::string judged = Comparable(guess);
    return std::any_of(answers.begin(), answers.end(), [&](const std::string& answer) { return RemoveDiacritics(answer) == judged; });
}

} // namespace Tavo::Ludara
