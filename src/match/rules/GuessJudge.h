#pragma once
// How a typed guess is judged against a card's answers, the same on one device and online: both
// lose their diacritics, are upper-cased with Portuguese rules and have their white space trimmed
// and every run of it collapsed to one space; the guess is right when it then equals one of the
// answers. A guess with nothing but white space is never right. Text is UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace Tavo::Ludara {

class GuessJudge {
public:
    // Canonical decomposition, every non-spacing mark dropped, canonical composition: "São Paulo"
    // becomes "Sao Paulo". Case, spaces and punctuation are kept.
    static std::string RemoveDiacritics(std::string_view text);
    // Leading and trailing white space (any Unicode White_Space character) removed, and each run
    // inside replaced by one ASCII space.
    static std::string CollapseWhiteSpace(std::string_view text);
    // Nothing but white space, or nothing at all: not a guess.
    static bool IsBlank(std::string_view text);
    // The form in which guesses and answers are compared.
    static std::string Comparable(std::string_view text);
    // True when one of the answers accepts the guess.
    static bool IsRight(std::string_view guess, const std::vector<std::string>& answers);
};

} // namespace Tavo::Ludara
