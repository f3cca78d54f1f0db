#include "platform/text/TextNormalizer.h"

#include <ostream>

#include <gtest/gtest.h>

namespace Platform::Text {
namespace {

struct TextCase {
    const char* input;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << '"' << c.input << '"'; }

class RemoveDiacriticsTest : public testing::TestWithParam<TextCase> {};

TEST_P(RemoveDiacriticsTest, StripsOnlyNonSpacingMarks) {
    EXPECT_EQ(TextNormalizer::RemoveDiacritics(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveDiacriticsTest,
    testing::Values(TextCase{"São Paulo", "Sao Paulo"}, TextCase{"SÃO PAULO", "SAO PAULO"},
                    TextCase{"Ação e coração", "Acao e coracao"}, TextCase{"Çedilha", "Cedilha"},
                    TextCase{"café, pé, PARABÉNS!", "cafe, pe, PARABENS!"},
                    TextCase{"Müller, pingüim", "Muller, pinguim"},
                    // Already decomposed input (a combining acute after the e) ends up the same.
                    TextCase{"cafe\xCC\x81", "cafe"},
                    // Plain text, spaces and punctuation are left exactly as they were.
                    TextCase{"SAO PAULO - 1999 (ok?)", "SAO PAULO - 1999 (ok?)"},
                    TextCase{"", ""},
                    // Letters that have no canonical decomposition are not transliterated.
                    TextCase{"Ørsted Æ", "Ørsted Æ"},
                    // Hangul decomposes into jamo under NFD; the final NFC must put it back.
                    TextCase{"한국", "한국"}));

class ToUpperTest : public testing::TestWithParam<TextCase> {};

TEST_P(ToUpperTest, UsesPortugueseCaseRules) {
    EXPECT_EQ(TextNormalizer::ToUpper(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToUpperTest,
                         testing::Values(TextCase{"são paulo", "SÃO PAULO"},
                                         TextCase{"ação é ü", "AÇÃO É Ü"},
                                         // Plain capital I: the Turkish dotted İ must not appear.
                                         TextCase{"rio di", "RIO DI"},
                                         TextCase{"straße", "STRASSE"},
                                         TextCase{"JÁ MAIÚSCULO 42", "JÁ MAIÚSCULO 42"}));

TEST(GuessComparisonTest, TypedGuessMeetsStoredAnswer) {
    // A stored answer is stripped; a typed guess is stripped and upper-cased.
    const std::string answer = TextNormalizer::RemoveDiacritics("SÃO PAULO");
    const std::string guess = TextNormalizer::ToUpper(TextNormalizer::RemoveDiacritics("sao paulo"));
    EXPECT_EQ(guess, answer);
    EXPECT_EQ(guess, "SAO PAULO");
}

} // namespace
} // namespace Platform::Text
