#include "match/records/Player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Tavo::Ludara {
namespace {

struct Counts {
    std::uint8_t cancelQuestion;
    std::uint8_t chooseCategory;
    std::uint8_t anytimeGuess;
    friend bool operator==(const Counts&, const Counts&) = default;
};

Counts CountsOf(const Player& player) {
    return {player.cancelQuestionCardCount, player.chooseCategoryCardCount, player.anytimeGuessCardCount};
}

Player PlayerWith(Counts counts) {
    Player player(0, "Ana", Player::Colors[0]);
    player.cancelQuestionCardCount = counts.cancelQuestion;
    player.chooseCategoryCardCount = counts.chooseCategory;
    player.anytimeGuessCardCount = counts.anytimeGuess;
    return player;
}

TEST(Player, SameDeviceConstructorSetsSeatNameAndColourAndLeavesTheRestInitial) {
    const Player player(2, "Bia", Player::Colors[3]);
    EXPECT_EQ(player.idTavo, 2);
    EXPECT_EQ(player.name, "Bia");
    EXPECT_EQ(player.color, Player::Colors[3]);
    EXPECT_EQ(player.points, 0);
    EXPECT_EQ(CountsOf(player), (Counts{0, 0, 0}));
    EXPECT_FALSE(player.isDisconnected);
    EXPECT_EQ(player.patent, 1);
    EXPECT_EQ(player.idUsuario, 0);
    EXPECT_EQ(player.score, 0);
    EXPECT_EQ(player.avatar, nullptr);
}

TEST(Player, ColourTableHoldsTheSixMatchColoursInOrder) {
    const std::vector<std::vector<int>> bytes = {{86, 248, 255}, {47, 47, 47},   {62, 182, 52},
                                                 {182, 52, 52},  {199, 100, 23}, {108, 55, 186}};
    ASSERT_EQ(Player::Colors.size(), bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Player::Colors[i].r, bytes[i][0] / 255.0f);
        EXPECT_FLOAT_EQ(Player::Colors[i].g, bytes[i][1] / 255.0f);
        EXPECT_FLOAT_EQ(Player::Colors[i].b, bytes[i][2] / 255.0f);
        EXPECT_FLOAT_EQ(Player::Colors[i].a, 1.0f);
    }
}

struct CardCase {
    const char* name;
    Counts before;
    bool add;
    PowerUpType kind;
    Counts after;
};

TEST(Player, CardCountsChangeOnlyForTheirOwnKindAndNeverGoBelowZero) {
    const auto unknown = static_cast<PowerUpType>(9);
    const std::vector<CardCase> cases = {
        {"add cancel", {0, 0, 0}, true, PowerUpType::CancelQuestion, {1, 0, 0}},
        {"add category", {1, 1, 1}, true, PowerUpType::ChooseCategory, {1, 2, 1}},
        {"add anytime", {0, 0, 4}, true, PowerUpType::AnytimeGuess, {0, 0, 5}},
        {"add at the count's limit does not wrap", {255, 0, 0}, true, PowerUpType::CancelQuestion, {255, 0, 0}},
        {"add none", {1, 2, 3}, true, PowerUpType::None, {1, 2, 3}},
        {"add unknown number", {1, 2, 3}, true, unknown, {1, 2, 3}},
        {"remove cancel", {2, 1, 1}, false, PowerUpType::CancelQuestion, {1, 1, 1}},
        {"remove category", {1, 1, 1}, false, PowerUpType::ChooseCategory, {1, 0, 1}},
        {"remove anytime", {0, 0, 1}, false, PowerUpType::AnytimeGuess, {0, 0, 0}},
        {"remove at zero", {0, 3, 3}, false, PowerUpType::CancelQuestion, {0, 3, 3}},
        {"remove anytime at zero", {3, 3, 0}, false, PowerUpType::AnytimeGuess, {3, 3, 0}},
        {"remove none", {1, 2, 3}, false, PowerUpType::None, {1, 2, 3}},
        {"remove unknown number", {1, 2, 3}, false, unknown, {1, 2, 3}},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.name);
        Player player = PlayerWith(c.before);
        if (c.add) {
            player.AddPowerUp(c.kind);
        } else {
            player.RemovePowerUp(c.kind);
        }
        EXPECT_EQ(CountsOf(player), c.after);
    }
}

} // namespace
} // namespace Tavo::Ludara
