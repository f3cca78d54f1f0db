#pragma once
// The text transformations used to compare a typed guess with a card's answers: diacritics are
// stripped from both, and the guess is upper-cased with Portuguese rules, so "sao paulo" and
// "SÃO PAULO" meet as "SAO PAULO". Input and output are UTF-8.

#include <string>
#include <string_view>

namespace Platform::Text {

class TextNormalizer {
public:
    // Canonical decomposition (NFD), every non-spacing mark (general category Mn) dropped, then
    // canonical composition (NFC). Case, spaces and punctuation are kept.
    static std::string RemoveDiacritics(std::string_view text);

    // Full Unicode upper-casing in the pt-BR locale ("ç" → "Ç", "ß" → "SS").
    static std::string ToUpper(std::string_view text);
};

} // namespace Platform::Text
