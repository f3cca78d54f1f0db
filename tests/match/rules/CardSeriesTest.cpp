// The series of cards drawn from a deck: no card again before every card has come, no card twice
// in a row when the series starts over, numbers that are not in the deck skipped, and the same
// draws from the same seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "match/rules/CardSeries.h"

namespace {

using Tavo::Ludara::CardSeries;
using Tavo::Ludara::MatchRandom;

std::vector<int> DrawMany(CardSeries& series, MatchRandom& random, int count) {
    std::vector<int> drawn;
    for (int k = 0; k < count; ++k) drawn.push_back(series.Draw(random).value());
    return drawn;
}

struct SeriesCase {
    const char* what;
    std::vector<int> deck;
    std::vector<int> left;
    // Before the series first starts over, every card of `expectedFirst` comes exactly once.
    std::vector<int> expectedFirst;
};

void PrintTo(const SeriesCase& c, std::ostream* out) { *out << c.what; }

class CardSeriesTable : public testing::TestWithParam<SeriesCase> {};

TEST_P(CardSeriesTable, EveryCardLeftComesOnceBeforeAnyRepeatAndNeverTwiceInARow) {
    const SeriesCase& c = GetParam();
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
        MatchRandom random(seed);
        CardSeries series(c.deck, c.left);
        std::vector<int> first = DrawMany(series, random, static_cast<int>(c.expectedFirst.size()));
        std::sort(first.begin(), first.end());
        EXPECT_EQ(first, c.expectedFirst);
        EXPECT_TRUE(series.avaiableCardsId().empty());
        const std::vector<int> later = DrawMany(series, random, 3 * static_cast<int>(c.deck.size()));
        const std::set<int> deck(c.deck.begin(), c.deck.end());
        int previous = -1;
        for (int id : later) {
            EXPECT_TRUE(deck.contains(id)) << id;
            if (deck.size() > 1) {
                EXPECT_NE(id, previous) << "the card just drawn came again";
            }
            previous = id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CardSeriesTable,
    testing::Values(SeriesCase{"a fresh series plays the whole deck", {10, 11, 12, 13, 14}, {}, {10, 11, 12, 13, 14}},
                    SeriesCase{"a series under way plays what is left", {1, 2, 3, 4}, {2, 4}, {2, 4}},
                    SeriesCase{"two cards alternate", {1, 2}, {}, {1, 2}},
                    SeriesCase{"one card comes every time", {7}, {}, {7}}));

TEST(CardSeries, NumbersNotInTheDeckAreSkipped) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        MatchRandom random(seed);
        CardSeries series({7, 8}, {99, 7, 98});
        EXPECT_EQ(series.Draw(random), 7) << "seed " << seed;
        EXPECT_EQ(series.Draw(random), 8) << "seed " << seed << ": only unknown numbers were left, so the series starts over";
    }
}

TEST(CardSeries, TheSameSeedDrawsTheSameCards) {
    const std::vector<int> deck{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    auto draws = [&](std::uint32_t seed) {
        MatchRandom random(seed);
        CardSeries series(deck, {});
        return DrawMany(series, random, 25);
    };
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
}

TEST(CardSeries, ADeckWithoutCardsDrawsNothing) {
    MatchRandom random(1);
    CardSeries series({}, {3});
    EXPECT_FALSE(series.Draw(random).has_value());
}

} // namespace
