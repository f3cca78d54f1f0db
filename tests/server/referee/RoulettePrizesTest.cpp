// The roulette: the odds of its prizes over a seeded run, and a prize won only by stopping it.
#include <gtest/gtest.h>

#include <map>

#include "server/game/referee/RoulettePrizes.h"

namespace {

using namespace Tavo::Ludara;
using namespace Tavo::Ludara::Server;

// Spin asks this, by player id and card kind, whether the player can hold the prize.
const auto kRoomForAll = [](int, PowerUpType) { return true; };

TEST(RoulettePrizes, DrawsFollowTheOddsOverASeededRun) {
    MatchRandom random(2024);
    constexpr int kDraws = 20000;
    std::map<PowerUpType, int> seen;
    for (int i = 0; i < kDraws; ++i) {
        ++seen[RoulettePrizes::Draw(random)];
    }
    for (std::size_t kind = 0; kind < RoulettePrizes::kOdds.size(); ++kind) {
        // The kind's number is also its index in kOdds, which holds percentages. A kind never
        // drawn counts as 0.
        const double share = 100.0 * seen[static_cast<PowerUpType>(kind)] / kDraws;
        // With 20000 draws the standard deviation of a share is at most about 0.35 points, so 1.5
        // leaves ample room while still showing a wrong table.
        EXPECT_NEAR(share, RoulettePrizes::kOdds[kind], 1.5) << "kind " << kind;
    }
}

TEST(RoulettePrizes, APrizeIsWonOnlyByStoppingTheRouletteOnce) {
    MatchRandom random(3);
    RoulettePrizes prizes;
    prizes.Spin({4, 1, 7}, kRoomForAll, random);
    const std::vector<int> cards = prizes.Cards();
    ASSERT_EQ(cards.size(), 3u);
    // Cards follow the order of the ids given to Spin, so index 1 belongs to player 1, who is
    // second in {4, 1, 7}. Claim takes the id instead.
    EXPECT_EQ(prizes.Claim(1), static_cast<PowerUpType>(cards[1]));
    EXPECT_EQ(prizes.Claim(1), std::nullopt) << "a second stop wins nothing";
    EXPECT_EQ(prizes.Claim(9), std::nullopt) << "not at the table";
    prizes.Close();
    // Player 4 had not claimed yet, so only the closing can explain the empty result.
    EXPECT_EQ(prizes.Claim(4), std::nullopt) << "too late";
}

TEST(RoulettePrizes, ARoundWithoutARouletteHasNoPrizes) {
    RoulettePrizes prizes;
    prizes.Skip({1, 2});
    EXPECT_EQ(prizes.Cards(), (std::vector<int>{0, 0}));
    EXPECT_FALSE(prizes.IsOpen());
    EXPECT_EQ(prizes.Claim(1), std::nullopt);
}

TEST(RoulettePrizes, APrizeTheSeatCannotHoldIsNoPrize) {
    MatchRandom random(8);
    RoulettePrizes prizes;
    // Seat 2 holds three of every kind; seat 1 has room for anything.
    const auto roomFor = [](int tavoId, PowerUpType) { return tavoId != 2; };
    bool seatOneWon = false;
    for (int round = 0; round < 30; ++round) {
        prizes.Spin({1, 2}, roomFor, random);
        // Index 1 is player 2. The prize is already blank when dealt, so the roulette never shows
        // a card that cannot be kept.
        EXPECT_EQ(prizes.Cards()[1], 0);
        seatOneWon = seatOneWon || prizes.Cards()[0] != 0;
    }
    EXPECT_TRUE(seatOneWon);
}

TEST(RoulettePrizes, TheSameSeedDealsTheSamePrizes) {
    // Two generators with one seed: a shared one would have moved on after the first spin.
    MatchRandom a(77), b(77);
    RoulettePrizes first, second;
    first.Spin({1, 2, 3, 4, 5}, kRoomForAll, a);
    second.Spin({1, 2, 3, 4, 5}, kRoomForAll, b);
    EXPECT_EQ(first.Cards(), second.Cards());
}

} // namespace
