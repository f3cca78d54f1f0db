// Reading a deck source: the deck as stored, with the line of every entry.

#include <gtest/gtest.h>

#include "tools/deck/DeckSource.h"

namespace {

using namespace Tavo::Ludara;
using namespace Tavo::Ludara::DeckTool;

std::vector<std::string> Hints(const char* stem, int count) {
    std::vector<std::string> hints;
    for (int k = 1; k <= count; ++k) hints.push_back(std::string(stem) + " " + std::to_string(k) + ".");
    return hints;
}

std::string HintLines(const std::vector<std::string>& hints, const char* ending = "\n") {
    std::string text;
    for (const std::string& hint : hints) text += "hint " + hint + ending;
    return text;
}

TEST(DeckSource, ReadsTheDeckAsItIsStored) {
    // A byte-order mark, comments, blank and indented lines, Windows line ends, a tab after the
    // keyword and spaces around values are all accepted.
    const std::string text = "\xEF\xBB\xBF# Lugares\n"
                             "deck 7\r\n"
                             "name   Lugares e Comidas  \n"
                             "vip yes\n"
                             "\n"
                             "card 3\n"
                             "  category lugar\n"
                             "answer São Paulo\n"
                             "answer\tSampa \r\n" +
                             HintLines(Hints("Cidade", 12)) +
                             "   # a comment inside a card\n"
                             "card 1\n"
                             "category coisa\n"
                             "answer açaí\n" +
                             HintLines(Hints("Fruta", 20), "\r\n");
    std::vector<SourceProblem> problems;
    const SourceDeck source = DeckSource::Parse("7-lugares.txt", text, problems);
    ASSERT_TRUE(problems.empty()) << problems.front().Message();

    const Deck expected{7,
                        "Lugares e Comidas",
                        {{3, 7, 3, {"SÃO PAULO", "SAMPA"}, Hints("Cidade", 12)},
                         {1, 7, 2, {"AÇAÍ"}, Hints("Fruta", 20)}}};
    EXPECT_EQ(source.deck, expected);
    EXPECT_TRUE(source.onlyVip);
    EXPECT_EQ(source.deckLine, 2);
    ASSERT_EQ(source.lines.size(), 2U);
    EXPECT_EQ(source.lines[0].card, 6);
    EXPECT_EQ(source.lines[0].answers, (std::vector<int>{8, 9}));
    EXPECT_EQ(source.lines[0].hints.front(), 10);
    EXPECT_EQ(source.lines[0].hints.back(), 21);
    EXPECT_EQ(source.lines[1].card, 23);
    EXPECT_EQ(source.lines[1].answers, (std::vector<int>{25}));
    EXPECT_EQ(source.lines[1].hints.back(), 45);
}

TEST(DeckSource, EachCategoryHasItsNumber) {
    const std::pair<const char*, int> categories[] = {{"ano", 1}, {"coisa", 2}, {"lugar", 3}, {"pessoa", 4}};
    for (const auto& [name, number] : categories) {
        const std::string text =
            "deck 1\nname D\nvip no\ncard 1\ncategory " + std::string(name) + "\nanswer X\n" + HintLines(Hints("Pista", 12));
        std::vector<SourceProblem> problems;
        const SourceDeck source = DeckSource::Parse("1-d.txt", text, problems);
        EXPECT_TRUE(problems.empty()) << name;
        ASSERT_EQ(source.deck.cards.size(), 1U);
        EXPECT_EQ(source.deck.cards[0].categoryId, number) << name;
        EXPECT_FALSE(source.onlyVip);
    }
}

TEST(DeckSource, UpperCasesAnswersWithPortugueseRulesAndKeepsHintsAsWritten) {
    const std::string text = "deck 1\nname D\nvip no\ncard 1\ncategory pessoa\nanswer Tiradentes (Joaquim José)\n"
                             "answer straße\nhint Fui alferes, não é?\n" +
                             HintLines(Hints("Pista", 11));
    std::vector<SourceProblem> problems;
    const SourceDeck source = DeckSource::Parse("1-d.txt", text, problems);
    ASSERT_TRUE(problems.empty()) << problems.front().Message();
    EXPECT_EQ(source.deck.cards[0].answers, (std::vector<std::string>{"TIRADENTES (JOAQUIM JOSÉ)", "STRASSE"}));
    EXPECT_EQ(source.deck.cards[0].hints.front(), "Fui alferes, não é?");
}

} // namespace
