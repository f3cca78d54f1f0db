#include "match/records/BaseGameState.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavo::Ludara {
namespace {

struct Seat {
    int id;
    std::string name;
};

class SeatedState : public BaseGameState {
public:
    explicit SeatedState(const std::vector<Seat>& seats) {
        for (const Seat& seat : seats) players.push_back(std::make_shared<Player>(seat.id, seat.name, Player::Colors[0]));
    }
};

// Index of `player` in `players`, or -1 for none (null or not from the list).
int IndexOf(const BaseGameState& state, const std::shared_ptr<Player>& player) {
    for (std::size_t i = 0; i < state.players.size(); ++i) {
        if (state.players[i] == player) return static_cast<int>(i);
    }
    return -1;
}

struct LookupCase {
    const char* name;
    std::vector<Seat> seats;
    int id;
    int expectedIndex;
};

TEST(BaseGameState, GetPlayerFindsTheFirstPlayerWithThatNumber) {
    const std::vector<LookupCase> cases = {
        {"first seat", {{0, "Ana"}, {1, "Bia"}, {2, "Caio"}}, 0, 0},
        {"last seat", {{0, "Ana"}, {1, "Bia"}, {2, "Caio"}}, 2, 2},
        {"by number, not position", {{7012, "Ana"}, {55, "Bia"}}, 55, 1},
        {"duplicate number gives the earlier", {{3, "Ana"}, {9, "Bia"}, {9, "Caio"}}, 9, 1},
        {"unknown number", {{0, "Ana"}, {1, "Bia"}}, 2, -1},
        {"no players", {}, 0, -1},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SeatedState state(c.seats);
        EXPECT_EQ(IndexOf(state, state.GetPlayer(c.id)), c.expectedIndex);
    }
}

TEST(BaseGameState, StartsWithTwentyEmptyHintSlotsAndNobodysTurn) {
    const SeatedState state({{0, "Ana"}});
    ASSERT_EQ(state.hints.size(), 20u);
    for (const std::optional<Hint>& hint : state.hints) EXPECT_FALSE(hint.has_value());
    EXPECT_EQ(state.currentPlayer, nullptr);
    EXPECT_EQ(state.thisPlayer, nullptr);
    EXPECT_FALSE(state.isHintSelected);
}

struct TurnCase {
    const char* name;
    int current;  // -1: nobody yet
    int next;
    int expectedIndex;
};

TEST(BaseGameState, NextTurnMovesTheTurnAndAlwaysClearsTheOpenedHint) {
    const std::vector<TurnCase> cases = {
        {"to the next seat", 0, 1, 1},
        {"same player keeps the turn", 1, 1, 1},
        {"first turn of the match", -1, 0, 0},
        {"unknown number leaves nobody", 0, 5, -1},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        SeatedState state({{0, "Ana"}, {1, "Bia"}});
        if (c.current >= 0) state.currentPlayer = state.GetPlayer(c.current);
        state.isHintSelected = true;
        state.NextTurn(c.next);
        EXPECT_EQ(IndexOf(state, state.currentPlayer), c.expectedIndex);
        EXPECT_FALSE(state.isHintSelected);
    }
}

struct OwnTurnCase {
    const char* name;
    int thisPlayer;  // -1: unset
    int current;     // -1: unset
    bool expected;
};

TEST(BaseGameState, IsMyTurnComparesThisPlayerWithTheCurrentOne) {
    const std::vector<OwnTurnCase> cases = {
        {"own turn", 1, 1, true},
        {"another's turn", 0, 1, false},
        {"this player unset", -1, 1, false},
        {"current player unset", 0, -1, false},
    };
    for (const OwnTurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        SeatedState state({{0, "Ana"}, {1, "Bia"}});
        if (c.thisPlayer >= 0) state.thisPlayer = state.GetPlayer(c.thisPlayer);
        if (c.current >= 0) state.currentPlayer = state.GetPlayer(c.current);
        EXPECT_EQ(state.IsMyTurn(), c.expected);
    }
}

TEST(BaseGameState, IsMyTurnMatchesByNumberNotByObject) {
    // A rebuilt player record (after a reconnect) with the same number is still this player.
    SeatedState state({{4, "Ana"}, {8, "Bia"}});
    state.thisPlayer = std::make_shared<Player>(8, "Bia", Player::Colors[1]);
    state.NextTurn(8);
    EXPECT_TRUE(state.IsMyTurn());
}

} // namespace
} // namespace Tavo::Ludara
