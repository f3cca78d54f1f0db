#pragma once
// How a typed guess is judged against a card's answers, the same on one device and online: the
// guess loses its diacritics and is upper-cased with Portuguese rules, the answers (stored in
// upper case) lose their diacritics, and the two must then be equal. Text is UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace Tavo::Ludara {

class GuessJudge {
public:
    // Canonical decomposition, every non-spacing mark dropped, canonical composition: "São Paulo"
    // becomes "Sao Paulo". Case, spaces and punctuation are kept.
    static std::string RemoveDiacritics(std::string_view text);
    // The form in which a guess is compared: without diacritics, in upper case.
    static std::string Comparable(std::string_view guess);
    // True when one of the answers accepts the guess.
    static bool IsRight(std::string_view guess, const std::vector<std::string>& answers);
};

} // namespace Tavo::Ludara
