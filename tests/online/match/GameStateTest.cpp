// The online match state: who plays in which order (the server's, not the room's), what a player
// brings from the server, whose guess each guess response is, and what a round change and the
// final scores touch. Avatars come through the client's picture loader, as in the game.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/EngineFixture.h"
#include "online/match/GameState.h"
#include "platform/core/AssetFolder.h"
#include "server/support/LogCapture.h"

namespace {

using Tavo::Ludara::GameState;
using Tavo::Ludara::Player;
using Tavo::Ludara::PowerUpType;
using Tavo::Wire::Object;
using Tavo::Wire::User;

// A player as the room describes him, in user variables. The account number is ten times the
// idTavo, 303 giving 3030, so a test notices if the two numbers are swapped.
User RoomUser(int userId, const std::string& name, int tavoId, int colour) {
    return User{userId, name,
                Object{{"idTavo", tavoId}, {"color", colour}, {"id", tavoId * 10}, {"level", 4}, {"patente", 3}, {"avatar", "Photo03.jpg"}}};
}

// A player as the server describes him in a running match, with points and connection added. Level
// 9 and patente 5 differ from RoomUser's 4 and 3, so the source of a value can be told. Points are
// narrowed to a byte, so keep them within 0 to 255.
Object PlayerObject(int tavoId, const std::string& name, int points, bool disconnected) {
    return Object{{"idTavo", tavoId},          {"name", name}, {"color", 1},         {"id", tavoId * 10}, {"level", 9},
                  {"patente", 5},              {"avatar", "Photo04.jpg"}, {"pts", static_cast<std::uint8_t>(points)},
                  {"disc", disconnected}};
}

// Reads the seating back as idTavo numbers, so a whole turn order can be compared at once.
std::vector<int> Order(const GameState& state) {
    std::vector<int> ids;
    for (const auto& player : state.players) ids.push_back(player->idTavo);
    return ids;
}

class GameStateTest : public EngineTesting::EngineTest {
public:
    // Building a state already loads the built-in avatars, so the asset folder has to be set
    // before a test creates one.
    GameStateTest() { Platform::AssetFolder::Set(LUDARA_SOURCE_DIR "/assets"); }

    // Ana (101), Beto (202) and Caio (303) in the room in that order.
    GameState ThreeInRoom(const std::vector<int>& order) {
        // The local player is beto (202) and the match goes to 3 points. The order is the only
        // thing the tests vary.
        return GameState({RoomUser(1, "ana", 101, 0), RoomUser(2, "beto", 202, 2), RoomUser(3, "caio", 303, 5)}, 202, 3, order);
    }
};

TEST_F(GameStateTest, TheTurnOrderIsTheServersWhateverTheRoomsOrder) {
    const struct {
        std::vector<int> po;
        std::vector<int> players;
    } cases[] = {
        {{101, 202, 303}, {101, 202, 303}},
        {{303, 101, 202}, {303, 101, 202}},
        {{202, 303, 101}, {202, 303, 101}},
        // A number nobody in the room has seats nobody instead of leaving a hole.
        {{202, 404, 101}, {202, 101}},
    };
    for (const auto& c : cases) {
        const GameState state = ThreeInRoom(c.po);
        EXPECT_EQ(Order(state), c.players);
        // The local player is found by number and not by seat: beto sits second, last and first in
        // the three full orders. The ASSERT guards the dereference on the next line.
        ASSERT_NE(state.thisPlayer, nullptr);
        EXPECT_EQ(state.thisPlayer->name, "beto");
        EXPECT_EQ(state.maxPoints, 3);
        EXPECT_TRUE(state.isFirstTurn);
        // The slots exist from the start, though empty, so a hint can be stored by its number
        // without growing the list.
        EXPECT_EQ(state.hints.size(), GameState::kHintSlots);
    }
}

TEST_F(GameStateTest, APlayerFromTheRoomStartsFreshAndOneFromTheServerKeepsPointsAndConnection) {
    const GameState fresh = ThreeInRoom({303, 101, 202});
    const Player& caio = *fresh.GetPlayer(303);
    EXPECT_EQ(caio.name, "caio");
    EXPECT_EQ(caio.color, Player::Colors[5]);
    EXPECT_EQ(caio.idUsuario, 3030);
    EXPECT_EQ(caio.level, 4);
    EXPECT_EQ(caio.patent, 3);
    EXPECT_EQ(caio.points, 0);
    EXPECT_FALSE(caio.isDisconnected);

    // This constructor takes no separate order: the list itself is the turn order. The local
    // player is second in it, so taking the first entry for him would fail.
    const GameState rebuilt({PlayerObject(202, "beto", 2, false), PlayerObject(101, "ana", 1, true)}, 101, 5);
    EXPECT_EQ(Order(rebuilt), (std::vector<int>{202, 101}));
    EXPECT_EQ(rebuilt.thisPlayer->name, "ana");
    EXPECT_EQ(rebuilt.GetPlayer(202)->points, 2);
    EXPECT_FALSE(rebuilt.GetPlayer(202)->isDisconnected);
    EXPECT_EQ(rebuilt.GetPlayer(101)->points, 1);
    EXPECT_TRUE(rebuilt.GetPlayer(101)->isDisconnected);
    EXPECT_EQ(rebuilt.GetPlayer(101)->level, 9);
    EXPECT_EQ(rebuilt.GetPlayer(101)->patent, 5);
    EXPECT_EQ(rebuilt.maxPoints, 5);
}

TEST_F(GameStateTest, AnAvatarComesThroughThePictureLoaderAndStaysNullWhenItCannotArrive) {
    User unreachable = RoomUser(2, "beto", 202, 2);
    // An address nothing is expected to answer on, so the download fails without leaving this
    // machine.
    unreachable.vars.Put("avatar", "http://127.0.0.1:1/avatar/beto.png");
    const GameState state({RoomUser(1, "ana", 101, 0), unreachable}, 101, 3, {101, 202});
    EXPECT_NE(state.GetPlayer(101)->avatar, nullptr) << "a built-in picture comes within the call";
    // Being null straight after construction would prove little, as a download needs time. The
    // frames give a late result the chance to arrive before the check.
    runner.RunFrames(30);
    EXPECT_EQ(state.GetPlayer(202)->avatar, nullptr) << "the views show the default figure";
}

TEST_F(GameStateTest, GuessesAreRecordedOnlyWhenTypedAndAlwaysClearTheOutOfTurnGuesser) {
    const struct {
        const char* guess;
        bool recorded;
    } cases[] = {{"RECIFE", true}, {"", false}, {GameState::kTimeoutGuess, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guess);
        GameState state = ThreeInRoom({101, 202, 303});
        state.NextTurn(101);
        // Ana has the turn while caio holds the out-of-turn guess. A result of 303 therefore shows
        // that the mark wins over the current player, 101.
        state.anytimeGuessPlayer = state.GetPlayer(303);
        EXPECT_EQ(state.AddGuess(c.guess)->idTavo, 303);
        EXPECT_EQ(state.anytimeGuessPlayer, nullptr);
        // The size is asserted and not just expected, because front() below must not be called on
        // an empty list.
        ASSERT_EQ(state.Guesses().size(), c.recorded ? 1u : 0u);
        if (c.recorded) {
            EXPECT_EQ(state.Guesses().front().player->idTavo, 303);
        }
    }
}

TEST_F(GameStateTest, AnOutOfTurnGuessBelongsToItsGuesserAndTheNextOneToTheCurrentPlayer) {
    GameState state = ThreeInRoom({101, 202, 303});
    state.NextTurn(101);
    state.anytimeGuessPlayer = state.GetPlayer(202);
    // The first guess uses up the mark and goes to beto; the second finds no mark and falls back
    // to ana, whose turn it is.
    EXPECT_EQ(state.AddGuess("OLINDA")->idTavo, 202);
    EXPECT_EQ(state.AddGuess("NATAL")->idTavo, 101);
}

TEST_F(GameStateTest, ANewRoundForgetsHintsAndGuessesButKeepsPointsAndCards) {
    GameState state = ThreeInRoom({101, 202, 303});
    state.NextTurn(202);
    // The reference is used again after NextRound, so the test also relies on the round change
    // keeping the same player objects.
    Player& beto = *state.GetPlayer(202);
    beto.points = 2;
    state.AddPowerUp(beto, PowerUpType::AnytimeGuess);
    // None must not count as a card: afterwards the anytime-guess count is 1 and the other two add
    // up to 0.
    state.AddPowerUp(beto, PowerUpType::None);
    state.hints[3] = Tavo::Ludara::Hint(3, "Tem praia", Tavo::Ludara::HintType::Normal);
    state.AddGuess("RECIFE");

    state.NextRound();
    EXPECT_TRUE(state.Guesses().empty());
    // The size comes first because the none_of check below would also pass on an empty list.
    ASSERT_EQ(state.hints.size(), GameState::kHintSlots);
    EXPECT_TRUE(std::none_of(state.hints.begin(), state.hints.end(), [](const auto& slot) { return slot.has_value(); }));
    EXPECT_EQ(beto.points, 2);
    EXPECT_EQ(beto.anytimeGuessCardCount, 1);
    EXPECT_EQ(beto.cancelQuestionCardCount + beto.chooseCategoryCardCount, 0);
    EXPECT_EQ(Order(state), (std::vector<int>{101, 202, 303}));
}

TEST_F(GameStateTest, DisconnectingMarksThePlayerAndAnUnknownNumberChangesNothing) {
    GameState state = ThreeInRoom({101, 202, 303});
    EXPECT_EQ(state.DisconectPlayer(303), state.GetPlayer(303));
    EXPECT_TRUE(state.GetPlayer(303)->isDisconnected);
    EXPECT_EQ(state.DisconectPlayer(999), nullptr);
    EXPECT_FALSE(state.GetPlayer(101)->isDisconnected);
}

TEST_F(GameStateTest, TheFinalScoresSkipAnUnknownNumberWithALogLine) {
    // Created before EndGame runs, so that the line it logs is caught.
    ServerTest::LogCapture captured;
    GameState state = ThreeInRoom({101, 202, 303});
    // The unknown number stands in the middle on purpose: caio's 1 after it shows that the loop
    // skips the entry and carries on. Beto is not listed and keeps 0.
    state.EndGame({{101, 3}, {999, 7}, {303, 1}});
    EXPECT_EQ(state.GetPlayer(101)->score, 3);
    EXPECT_EQ(state.GetPlayer(202)->score, 0);
    EXPECT_EQ(state.GetPlayer(303)->score, 1);
    EXPECT_EQ(captured.LinesWith("[GameState.EndGame] 999 não encontrado"), 1u);
}

} // namespace
