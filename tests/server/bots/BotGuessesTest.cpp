// What a bot types: a right guess in a person's spelling that the judge still accepts, and wrong
// guesses of the round's kind that the judge never accepts and that were not tried already.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "match/rules/GuessJudge.h"
#include "server/game/bots/BotGuesses.h"

namespace {

using Tavo::Ludara::CategoryType;
using Tavo::Ludara::GuessJudge;
using Tavo::Ludara::MatchRandom;
using Tavo::Ludara::Server::BotGuesses;

// One card as the guess functions see it; the name only labels failure messages.
struct CardCase {
    const char* name;
    CategoryType category;
    std::vector<std::string> answers;
};

const CardCase kCards[] = {
    {"a city with accents", CategoryType::Place, {"São Paulo", "Sampa"}},
    {"a place from the bot's own list", CategoryType::Place, {"Recife", "Veneza Brasileira", "Lisboa"}},
    {"a person with a cedilla", CategoryType::Person, {"Pelé", "Édson Arantes do Nascimento", "Rei do Futebol"}},
    {"a year", CategoryType::Year, {"1822", "Mil oitocentos e vinte e dois"}},
    {"a year in words only", CategoryType::Year, {"Mil e quinhentos"}},
    {"a thing", CategoryType::Thing, {"Guarda-chuva", "Sombrinha"}},
};

TEST(BotGuessesTest, ARightGuessIsAlwaysJudgedRightAndItsSpellingVaries) {
    // Each card gets its own generator with a fixed seed, so a failure on one card repeats and
    // does not depend on the cards before it.
    for (const CardCase& card : kCards) {
        MatchRandom random(7);
        std::set<std::string> spellings;
        for (int i = 0; i < 200; ++i) {
            const std::optional<std::string> guess = BotGuesses::RightGuess(card.answers, random);
            ASSERT_TRUE(guess) << card.name;
            EXPECT_TRUE(GuessJudge::IsRight(*guess, card.answers)) << card.name << ": " << *guess;
            spellings.insert(*guess);
        }
        // The set keeps distinct texts only, so 200 draws must yield at least three different
        // spellings of the card's answers.
        EXPECT_GE(spellings.size(), 3u) << card.name << ": it types like different people";
    }
}

TEST(BotGuessesTest, ACardWithNoUsableAnswerHasNoRightGuess) {
    MatchRandom random(1);
    EXPECT_FALSE(BotGuesses::RightGuess({}, random));
    // The list is not empty here, so looking only at its size would let a blank guess through.
    EXPECT_FALSE(BotGuesses::RightGuess({"  ", ""}, random));
}

TEST(BotGuessesTest, AWrongGuessIsNeverRightNorOneTriedBeforeAndFitsTheCategory) {
    for (const CardCase& card : kCards) {
        MatchRandom random(3);
        std::vector<std::string> tried;
        // The tried list grows with each pass, so every card needs at least eight different wrong
        // guesses to offer.
        for (int i = 0; i < 8; ++i) {
            const std::optional<std::string> guess = BotGuesses::WrongGuess(card.category, card.answers, tried, random);
            ASSERT_TRUE(guess) << card.name;
            EXPECT_FALSE(GuessJudge::IsRight(*guess, card.answers)) << card.name << ": " << *guess;
            // The tried guesses stand in as the answers, so a repeat that the judge would accept
            // in another spelling counts as a repeat too.
            EXPECT_FALSE(GuessJudge::IsRight(*guess, tried)) << card.name << ": " << *guess << " again";
            if (card.category == CategoryType::Year) {
                // This holds even for the year card whose only answer is written in words.
                EXPECT_TRUE(std::all_of(guess->begin(), guess->end(), [](char c) { return c >= '0' && c <= '9'; }))
                    << *guess;
            }
            tried.push_back(*guess);
        }
    }
}

TEST(BotGuessesTest, AWrongYearIsNearTheAnswer) {
    MatchRandom random(5);
    for (int i = 0; i < 50; ++i) {
        const int year = std::stoi(*BotGuesses::WrongGuess(CategoryType::Year, {"1822"}, {}, random));
        EXPECT_NE(year, 1822);
        // With 1822 as the answer, guesses may run from 1807 to 1837, leaving out 1822 itself.
        EXPECT_LE(std::abs(year - 1822), 15);
    }
}

TEST(BotGuessesTest, WhenEveryCandidateWasTriedThereIsNoWrongGuess) {
    MatchRandom random(9);
    std::vector<std::string> tried;
    // Each guess joins the tried list, so the candidates run out and the empty result ends the
    // loop. The limit of 100 turns a source that never runs dry into a failure instead of an
    // endless loop.
    while (const std::optional<std::string> guess = BotGuesses::WrongGuess(CategoryType::Thing, {"Lápis"}, tried, random)) {
        tried.push_back(*guess);
        ASSERT_LE(tried.size(), 100u);
    }
    // Without this check, a source that offers nothing from the start would pass.
    EXPECT_FALSE(tried.empty());
}

} // namespace
