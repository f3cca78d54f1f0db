// The final order of a match and its dense positions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/endgame/FinalStandings.h"
#include "match/records/Player.h"

namespace {

using Tavo::Ludara::FinalStandings;
using Tavo::Ludara::Player;

TEST(FinalStandingsTest, DensePositions) {
    struct Case {
        std::vector<int> values;
        std::vector<int> positions;
    };
    const std::vector<Case> cases{
        {{50, 30, 30, 10}, {1, 2, 2, 3}},
        {{3, 2, 1}, {1, 2, 3}},
        {{3, 3, 1, 1}, {1, 1, 2, 2}},
        {{2, 2, 2}, {1, 1, 1}},
        {{3, 0, 0, 0, 0, 0}, {1, 2, 2, 2, 2, 2}},
        {{7}, {1}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FinalStandings::Positions(c.values), c.positions) << ::testing::PrintToString(c.values);
    }
}

std::vector<std::string> Names(const std::vector<std::shared_ptr<Player>>& players) {
    std::vector<std::string> names;
    for (const auto& player : players) names.push_back(player->name);
    return names;
}

std::shared_ptr<Player> Make(int seat, const char* name, int points, int score) {
    auto player = std::make_shared<Player>(seat, name, Player::Colors.at(0));
    player->points = static_cast<std::uint8_t>(points);
    player->score = score;
    return player;
}

TEST(FinalStandingsTest, OrdersByPointsOnOneDeviceAndByScoreOnlineKeepingTurnOrderForEqualValues) {
    // Points and scores disagree so that the wrong value would give another order.
    const std::vector<std::shared_ptr<Player>> players{
        Make(0, "ANA", 1, 90), Make(1, "BETO", 3, 10), Make(2, "CAIO", 1, 90), Make(3, "DANI", 0, 40), Make(4, "EVA", 1, 10)};
    EXPECT_EQ(Names(FinalStandings::Order(players, false)), (std::vector<std::string>{"BETO", "ANA", "CAIO", "EVA", "DANI"}));
    EXPECT_EQ(Names(FinalStandings::Order(players, true)), (std::vector<std::string>{"ANA", "CAIO", "DANI", "BETO", "EVA"}));
}

TEST(FinalStandingsTest, AllEqualKeepsTheTurnOrderAndMissingPlayersAreLeftOut) {
    const std::vector<std::shared_ptr<Player>> players{Make(5, "FABI", 2, 0), nullptr, Make(1, "BETO", 2, 0), Make(3, "DANI", 2, 0)};
    EXPECT_EQ(Names(FinalStandings::Order(players, false)), (std::vector<std::string>{"FABI", "BETO", "DANI"}));
}

} // namespace
