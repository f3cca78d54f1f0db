// The judging of a guess against a card's answers: accents and case never matter, any of the
// card's answers is accepted, anything else is wrong.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/rules/GuessJudge.h"

namespace {

using Tavo::Ludara::GuessJudge;

struct GuessCase {
    const char* what;
    std::string guess;
    std::vector<std::string> answers;
    bool right;
};

void PrintTo(const GuessCase& c, std::ostream* out) { *out << c.what; }

class GuessJudgeTable : public testing::TestWithParam<GuessCase> {};

TEST_P(GuessJudgeTable, JudgesTheGuessAgainstEveryAnswer) {
    const GuessCase& c = GetParam();
    EXPECT_EQ(GuessJudge::IsRight(c.guess, c.answers), c.right) << c.what << ": \"" << c.guess << "\"";
}

const std::vector<std::string> kSaoPaulo{"SÃO PAULO", "SAMPA"};

INSTANTIATE_TEST_SUITE_P(
    Cases, GuessJudgeTable,
    testing::Values(GuessCase{"lower case without the tilde", "sao paulo", kSaoPaulo, true},
                    GuessCase{"as written", "SÃO PAULO", kSaoPaulo, true},
                    GuessCase{"mixed case with the tilde", "São Paulo", kSaoPaulo, true},
                    GuessCase{"tilde typed as a combining mark", "sa\u0303o paulo", kSaoPaulo, true},
                    GuessCase{"the alternative answer", "sampa", kSaoPaulo, true},
                    GuessCase{"an accent the answer does not have", "sámpa", kSaoPaulo, true},
                    GuessCase{"cedilla and acute", "açaí", {"ACAI"}, true},
                    GuessCase{"answer stored with accents", "acai", {"AÇAÍ"}, true},
                    GuessCase{"Portuguese upper-casing of ß", "straße", {"STRASSE"}, true},
                    GuessCase{"part of the answer", "sao", kSaoPaulo, false},
                    GuessCase{"more than the answer", "sao paulo sp", kSaoPaulo, false},
                    GuessCase{"a hyphen for the space", "sao-paulo", kSaoPaulo, false},
                    GuessCase{"another answer altogether", "recife", kSaoPaulo, false},
                    GuessCase{"the pass", "", kSaoPaulo, false},
                    GuessCase{"a card without answers", "sao paulo", {}, false}));

TEST(GuessJudge, DiacriticsAreRemovedAndEverythingElseKept) {
    const std::pair<const char*, const char*> cases[] = {
        {"São Paulo", "Sao Paulo"}, {"AÇÃO", "ACAO"}, {"Pão-de-Açúcar!", "Pao-de-Acucar!"}, {"1500", "1500"}, {"", ""}};
    for (const auto& [text, stripped] : cases) EXPECT_EQ(GuessJudge::RemoveDiacritics(text), stripped);
}

} // namespace
