// The judging of a guess against a card's answers: accents, case and white space a player cannot
// see never matter, any of the card's answers is accepted as written (articles included or not),
// anything else is wrong.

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
const std::vector<std::string> kRio{"RIO DE JANEIRO"};
const std::vector<std::string> kEverest{"O MONTE EVEREST", "MONTE EVEREST", "EVEREST"};
const std::vector<std::string> kIguacu{"AS CATARATAS DO IGUAÇU", "CATARATAS DO IGUAÇU", "IGUAÇU"};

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
                    GuessCase{"a phone keyboard's trailing space", "rio de janeiro ", kRio, true},
                    GuessCase{"a leading space", " rio de janeiro", kRio, true},
                    GuessCase{"a double space inside", "rio  de janeiro", kRio, true},
                    GuessCase{"tabs and line breaks", "\trio\nde\t\tjaneiro\r\n", kRio, true},
                    GuessCase{"no-break and ideographic spaces", "rio\u00a0de\u3000janeiro\u2003", kRio, true},
                    GuessCase{"spaces, accents and case at once", "  Río  DE janéiro ", kRio, true},
                    GuessCase{"an answer stored with a double space", "rio de janeiro", {"RIO  DE JANEIRO "}, true},
                    GuessCase{"the words run together", "riodejaneiro", kRio, false},
                    GuessCase{"a space inside a word", "rio de jan eiro", kRio, false},
                    GuessCase{"with the article the answers have", "o monte everest", kEverest, true},
                    GuessCase{"without the article", "monte everest", kEverest, true},
                    GuessCase{"the short form", "everest", kEverest, true},
                    GuessCase{"an article the answers do not have", "o everest", kEverest, false},
                    GuessCase{"plural article with the cedilla", "as cataratas do iguacu", kIguacu, true},
                    GuessCase{"short form, accent typed", " Iguaçu ", kIguacu, true},
                    GuessCase{"the wrong article", "os cataratas do iguacu", kIguacu, false},
                    GuessCase{"another answer altogether", "recife", kSaoPaulo, false},
                    GuessCase{"the pass", "", kSaoPaulo, false},
                    GuessCase{"spaces only", "   ", kSaoPaulo, false},
                    GuessCase{"spaces only against a blank answer", " ", {"SAMPA", " "}, false},
                    GuessCase{"a card without answers", "sao paulo", {}, false}));

TEST(GuessJudge, DiacriticsAreRemovedAndEverythingElseKept) {
    const std::pair<const char*, const char*> cases[] = {
        {"São Paulo", "Sao Paulo"}, {"AÇÃO", "ACAO"}, {"Pão-de-Açúcar!", "Pao-de-Acucar!"}, {"1500", "1500"}, {"", ""}};
    for (const auto& [text, stripped] : cases) EXPECT_EQ(GuessJudge::RemoveDiacritics(text), stripped);
}

TEST(GuessJudge, WhiteSpaceIsTrimmedAndEveryRunCollapsedToOneSpace) {
    const std::pair<const char*, const char*> cases[] = {
        {"rio de janeiro ", "rio de janeiro"}, {" rio de janeiro", "rio de janeiro"}, {"rio  de   janeiro", "rio de janeiro"},
        {"\t rio\u00a0\u00a0de\njaneiro \u3000", "rio de janeiro"}, {"recife", "recife"}, {"   ", ""}, {"", ""},
        {"a\xff  b", "a\xff b"}};
    for (const auto& [text, collapsed] : cases) EXPECT_EQ(GuessJudge::CollapseWhiteSpace(text), collapsed) << '"' << text << '"';
}

TEST(GuessJudge, OnlyTextWithSomethingButWhiteSpaceIsAGuess) {
    const std::pair<const char*, bool> cases[] = {{"", true}, {"   ", true}, {"\t\n\u00a0\u2003", true}, {" a ", false}, {".", false}};
    for (const auto& [text, blank] : cases) EXPECT_EQ(GuessJudge::IsBlank(text), blank) << '"' << text << '"';
}

} // namespace
