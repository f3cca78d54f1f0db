// The opener's choice of a target: who may be picked, the server's first pick, and a candidate
// leaving while the choice is open.
#include <gtest/gtest.h>

#include <set>

#include "server/game/referee/TargetChoice.h"

namespace {

using namespace Tavo::Ludara;
using namespace Tavo::Ludara::Server;
using namespace std::chrono_literals;

TargetChoice ChoiceOf(std::vector<int> candidates, std::uint32_t seed = 1) {
    MatchRandom random(seed);
    return TargetChoice(2, HintType::StealPowerUp, PowerUpType::None, std::move(candidates), 10s, random);
}

TEST(TargetChoice, TheServerPicksAnotherPlayerAtRandom) {
    std::set<int> picks;
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        picks.insert(ChoiceOf({1, 2, 3, 4}, seed).Pointed());
    }
    EXPECT_EQ(picks, (std::set<int>{1, 3, 4})) << "never the opener, any of the others";
}

TEST(TargetChoice, OnlyACandidateCanBePointedAt) {
    TargetChoice choice = ChoiceOf({1, 3});
    struct Case {
        int target;
        bool taken;
    };
    for (const Case c : {Case{3, true}, Case{2, false}, Case{9, false}, Case{-1, false}, Case{1, true}}) {
        SCOPED_TRACE(c.target);
        const int before = choice.Pointed();
        EXPECT_EQ(choice.Point(c.target), c.taken);
        EXPECT_EQ(choice.Pointed(), c.taken ? c.target : before);
    }
}

TEST(TargetChoice, ACandidateLeavingIsReplacedUntilNobodyIsLeft) {
    {
        TargetChoice choice = ChoiceOf({1, 3});
        MatchRandom random(5);
        ASSERT_TRUE(choice.Point(1));
        choice.Drop(1, random);
        EXPECT_EQ(choice.Pointed(), 3) << "the server points at the one left";
    }
    TargetChoice choice = ChoiceOf({1, 3});
    MatchRandom random(5);
    ASSERT_TRUE(choice.Point(1));
    choice.Drop(3, random);
    EXPECT_EQ(choice.Pointed(), 1) << "dropping another candidate keeps the pick";
    choice.Drop(1, random);
    EXPECT_EQ(choice.Pointed(), TargetChoice::kNoTarget);
    EXPECT_FALSE(choice.Point(1));
}

TEST(TargetChoice, AloneAtTheTableThereIsNoTarget) {
    EXPECT_EQ(ChoiceOf({2}).Pointed(), TargetChoice::kNoTarget);
    EXPECT_EQ(ChoiceOf({}).Pointed(), TargetChoice::kNoTarget);
}

} // namespace
