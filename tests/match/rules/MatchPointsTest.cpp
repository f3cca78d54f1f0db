// The points that win a match refereed here: one alone, three with company, one per right answer.

#include <gtest/gtest.h>

#include "match/rules/MatchPoints.h"

namespace {

using Tavo::Ludara::MatchPoints;

TEST(MatchPoints, ThePointsToWinFollowTheNumberOfPlayers) {
    struct Case {
        std::size_t players;
        std::uint8_t toWin;
    };
    const Case cases[] = {{1, 1}, {2, 3}, {3, 3}, {4, 3}};
    for (const Case& c : cases) EXPECT_EQ(MatchPoints::PointsToWin(c.players), c.toWin) << c.players << " players";
}

TEST(MatchPoints, TheMatchEndsWhenTheRightAnswersReachThePointsToWin) {
    struct Case {
        std::size_t players;
        int rightAnswers;
        bool wins;
    };
    const Case cases[] = {{1, 0, false}, {1, 1, true}, {3, 1, false}, {3, 2, false}, {3, 3, true}};
    for (const Case& c : cases) {
        const auto points = static_cast<std::uint8_t>(c.rightAnswers * MatchPoints::kRightAnswer);
        EXPECT_EQ(MatchPoints::Wins(points, MatchPoints::PointsToWin(c.players)), c.wins)
            << c.rightAnswers << " right answers with " << c.players << " players";
    }
}

} // namespace
