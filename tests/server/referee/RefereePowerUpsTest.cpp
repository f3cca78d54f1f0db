// The referee's power-up cards and roulette: each card at its right and wrong moments, the
// out-of-turn guess holding the turn's clock, the roulette's prizes won only by stopping it,
// and never more than three cards of a kind.
#include <algorithm>

#include "server/referee/CardsFixture.h"

namespace RefereeTest {
namespace {

// HandOf takes its counts in the order cancel, choose category, anytime guess. HandOf(0, 3, 0)
// below is therefore three category choices, and HandOf(0, 0, 3) is three out-of-turn guesses.
const PowerUpHand kOneOfEach = HandOf(1, 1, 1);
const std::map<int, PowerUpHand> kEveryoneOneOfEach{{1, kOneOfEach}, {2, kOneOfEach}, {3, kOneOfEach}};

// Exactly one message, addressed to the sender alone. A refusal that also told the table something
// would fail here, so callers empty the queue with Take() before they send the request.
bool Refused(const std::vector<RefereeMessage>& messages, int user) {
    return messages.size() == 1 && messages[0].cmd == "poweruperror" && messages[0].to == std::vector<int>{user};
}

TEST_F(CardsFixture, ACardNotHeldOrPlayedAtTheWrongMomentIsRefusedAndChangesNothing) {
    enum class Moment { Turn, BetweenTurns, RoundStart };
    struct Case {
        const char* name;
        bool holds;
        bool byCurrent;
        Moment moment;
        std::string cmd;
        Wire::Object params;
    };
    // In the first three rows the sender lacks the card, and in the next four the moment is wrong.
    // In the last three the card is held and the turn is running, so the refusal can come only
    // from the category asked for.
    const Case cases[] = {
        {"cancel not held", false, false, Moment::Turn, "cq", {}},
        {"category not held", false, false, Moment::Turn, "cc", {{"c", 1}}},
        {"guess not held", false, false, Moment::Turn, "ag", {}},
        {"guess in one's own turn", true, true, Moment::Turn, "ag", {}},
        {"cancel between turns", true, false, Moment::BetweenTurns, "cq", {}},
        {"guess between turns", true, false, Moment::BetweenTurns, "ag", {}},
        {"cancel while the round starts", true, false, Moment::RoundStart, "cq", {}},
        {"a category without cards", true, false, Moment::Turn, "cc", {{"c", 4}}},
        {"not a category", true, false, Moment::Turn, "cc", {{"c", 9}}},
        {"a category left out", true, false, Moment::Turn, "cc", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame(3);
        ASSERT_TRUE(DealHands(c.holds ? kEveryoneOneOfEach : std::map<int, PowerUpHand>{}));
        const int current = Current();
        // An opened hint and an empty guess finish the current player's turn. No time is waited
        // out afterwards, so the request falls in the gap before the next turn.
        if (c.moment == Moment::BetweenTurns) {
            OpenHint(current, 0);
            Guess(current, "");
        } else if (c.moment == Moment::RoundStart) {
            // A scored round leaves the referee ahead of the next round's first turn, because
            // nothing here calls ToNextTurn.
            ScoreRound();
        }
        // The cards are tried from the seat after the current player, which is where a cancel or
        // an out-of-turn guess belongs. Only the row about guessing in one's own turn uses the
        // current seat.
        const int user = c.byCurrent ? current : NextAfter(current);
        const PowerUpHand before = Cards(user);
        // Drops the messages of the set-up, since Refused accepts one message and no more.
        Take();
        Request(user, c.cmd, c.params);
        EXPECT_TRUE(Refused(Take(), user));
        EXPECT_TRUE(SameHand(Cards(user), before));
        if (c.moment == Moment::Turn) {
            ScoreRound();  // the turn goes on as before
            EXPECT_EQ(Last("g")->params.GetBool("c"), true);
        }
    }
}

TEST_F(CardsFixture, ACancelledQuestionEndsTheRoundWithoutAPointOrARoulette) {
    NewGame(5);
    ASSERT_TRUE(DealHands(kEveryoneOneOfEach));
    const int current = Current();
    const int user = NextAfter(current);
    OpenHint(current, 0);
    Take();
    Request(user, "cq");
    EXPECT_EQ(CommandsOf(Take()), std::vector<std::string>{"cq"});
    EXPECT_EQ(Last("cq")->params.GetInt("p"), user);
    EXPECT_EQ(Cards(user).Count(PowerUpType::CancelQuestion), 0);
    // This right answer arrives during the pause that follows the cancel. It must produce no "g"
    // at all, which is why the next check finds a lone "nr".
    Guess(current, "RIO DE JANEIRO");
    Wait(cardOptions.cancelPause);
    EXPECT_EQ(CommandsOf(Take()), std::vector<std::string>{"nr"}) << "no point: the guess came too late";
    const std::vector<int> prizes = *Last("nr")->params.GetIntArray("cards");
    EXPECT_TRUE(std::all_of(prizes.begin(), prizes.end(), [](int prize) { return prize == 0; }));
    // With no roulette running, a stop gets no answer, not even a "poweruperror".
    Request(user, "rc");
    EXPECT_TRUE(Take().empty()) << "no roulette to stop";
    // Only the start delay is waited here. After a scored round the wait is rouletteTime plus
    // roundStartDelay, so a roulette opened by mistake would hold back "nt".
    Wait(cardOptions.roundStartDelay);
    EXPECT_EQ(Take().front().cmd, "nt") << "the round starts without waiting for a roulette";
}

TEST_F(CardsFixture, AChosenCategoryIsAnnouncedAndDealtAtTheNextRound) {
    NewGame(9);
    // Player 2 has one card for each of the three passes and ends with none. Player 3 is refused
    // on every pass and must still hold its single card at the end.
    ASSERT_TRUE(DealHands({{2, HandOf(0, 3, 0)}, {3, HandOf(0, 1, 0)}}));
    for (const CategoryType category : {CategoryType::Year, CategoryType::Place, CategoryType::Year}) {
        SCOPED_TRACE(static_cast<int>(category));
        Take();
        Request(2, "cc", {{"c", static_cast<int>(category)}});
        EXPECT_EQ(CommandsOf(Take()), std::vector<std::string>{"cc"});
        EXPECT_EQ(Last("cc")->params.GetByte("c"), static_cast<int>(category));
        EXPECT_EQ(Last("cc")->params.GetInt("p"), 2);
        // Player 2's choice is already waiting for the next round, so this one is refused although
        // the card is held and the category was accepted from player 2 elsewhere in the loop.
        Request(3, "cc", {{"c", 2}});
        EXPECT_TRUE(Refused(Take(), 3)) << "one choice a round";
        ScoreRound();
        EXPECT_EQ(Last("nr")->params.GetByte("categ"), static_cast<int>(category));
        // Moves past the start of the new round, so that the next choice is again made during a
        // turn.
        ToNextTurn();
    }
    EXPECT_EQ(Cards(2).Count(PowerUpType::ChooseCategory), 0);
    EXPECT_EQ(Cards(3).Count(PowerUpType::ChooseCategory), 1);
}

// Every test starts with the "ag" request already sent and its answer not yet taken. The first
// Take() in a test therefore returns what the card produced.
class OutOfTurnGuess : public CardsFixture {
protected:
    // Seat `guesser` holds the card; the current player has seen two ticks of its clock.
    void SetUp() override {
        NewGame(4);
        ASSERT_TRUE(DealHands(kEveryoneOneOfEach));
        current = Current();
        guesser = NextAfter(current);
        Wait(1000ms);
        // Remembers the last countdown value sent before the hold, so that a test can tell whether
        // the clock resumes from it or starts afresh.
        lastTick = *Last("cdu")->params.GetInt("cd");
        Take();
        Request(guesser, "ag");
    }
    int current = -1;
    int guesser = -1;
    int lastTick = -1;
};

TEST_F(OutOfTurnGuess, HoldsTheTurnAndARightGuessScores) {
    EXPECT_EQ(CommandsOf(Take()), std::vector<std::string>{"ag"});
    EXPECT_EQ(Last("ag")->params.GetInt("p"), guesser);
    EXPECT_EQ(Cards(guesser).Count(PowerUpType::AnytimeGuess), 0);
    // A running clock would send a "cdu" within this second, as it did in SetUp.
    Wait(1000ms);
    OpenHint(current, 0);
    Guess(current, "RIO DE JANEIRO");
    Request(NextAfter(guesser), "ag");
    const std::vector<RefereeMessage> held = Take();
    EXPECT_TRUE(Only(held, "cdu").empty()) << "the clock is held";
    EXPECT_TRUE(Only(held, "h").empty() && Only(held, "g").empty()) << "the current player waits";
    // Because Refused wants a single message, this also shows that the current player's hint and
    // guess were passed over without an answer.
    EXPECT_TRUE(Refused(held, NextAfter(guesser))) << "one out-of-turn guess at a time";
    Request(guesser, "ty", {{"t", "RIO"}});
    // Typing is relayed to the others, never echoed to the player who types.
    const RefereeMessage typing = Take().at(0);
    EXPECT_EQ(typing.params.GetString("t"), "RIO");
    EXPECT_EQ(std::count(typing.to.begin(), typing.to.end(), guesser), 0);
    Guess(guesser, "rio de janeiro");
    EXPECT_EQ(Last("g")->params.GetBool("c"), true);
    EXPECT_EQ(Last("g")->params.GetByte("pts"), points[guesser] + 1);
}

TEST_F(OutOfTurnGuess, AWrongGuessOrNoneGivesTheTurnBackWithItsClock) {
    for (const bool guesses : {true, false}) {
        SCOPED_TRACE(guesses ? "a wrong guess" : "no guess in time");
        if (!guesses) {
            // The first pass has used up the card and finished the round, so the second needs a
            // new game. For the first pass the test framework has already run SetUp.
            SetUp();
        }
        Take();
        if (guesses) {
            Guess(guesser, "SAO PAULO");
            EXPECT_EQ(Last("g")->params.GetBool("c"), false);
        } else {
            // Pins the limit to the millisecond: silence until one millisecond before it, then
            // "agto". The silence also shows that no countdown is sent during the hold.
            Wait(cardOptions.anytimeGuessTime - 1ms);
            EXPECT_TRUE(Take().empty());
            Wait(1ms);
            EXPECT_EQ(CommandsOf(Take()), std::vector<std::string>{"agto"});
        }
        Wait(cardOptions.turnPause);
        // The turn returns to the same player instead of passing to the next seat.
        EXPECT_EQ(Current(), current);
        Wait(1000ms);
        // One second after the turn resumes, the countdown is one lower than before the hold. If
        // it last showed 28, it now shows 27, however long the guesser took.
        EXPECT_EQ(Last("cdu")->params.GetInt("cd"), lastTick - 1) << "the clock goes on where it stopped";
        ScoreRound();
        EXPECT_EQ(Last("g")->params.GetBool("c"), true);
    }
}

TEST_F(OutOfTurnGuess, APlayerBackIsToldWhoIsGuessing) {
    const int other = NextAfter(guesser);
    referee->PlayerLost(other, now);
    referee->PlayerBack(other, now);
    Wait(0ms);
    EXPECT_EQ(Last("selfReconnect")->params.GetInt("agp"), guesser);
}

TEST_F(CardsFixture, ARoulettePrizeIsWonOnlyByStoppingItInTime) {
    NewGame(6);
    EXPECT_EQ(*Last("nr")->params.GetIntArray("cards"), (std::vector<int>{0, 0, 0})) << "none at the first round";
    int won = 0;
    for (int round = 0; round < 12; ++round) {
        // Scoring opens the roulette, so the time is noted and the hands are copied before anyone
        // stops it.
        ScoreRound();
        const MatchTime started = now;
        const std::map<int, PowerUpHand> before{{1, Cards(1)}, {2, Cards(2)}, {3, Cards(3)}};
        Take();
        Request(1, "rc");
        Request(1, "rc");
        const std::vector<RefereeMessage> answers = Take();
        ASSERT_EQ(answers.size(), 1u) << "one prize a roulette";
        EXPECT_EQ(answers[0].to, std::vector<int>{1});
        EXPECT_EQ(answers[0].params.GetByte("pu"), static_cast<int>(Prize(1)));
        // A prize of None is still answered, but it must add no card.
        EXPECT_EQ(Cards(1).Count(Prize(1)), before.at(1).Count(Prize(1)) + (Prize(1) != PowerUpType::None ? 1 : 0));
        won += Prize(1) != PowerUpType::None ? 1 : 0;
        EXPECT_TRUE(SameHand(Cards(2), before.at(2))) << "no stop, no prize";
        ToNextTurn();
        // Players 2 and 3 never stop the roulette, so it runs for its full time before the start
        // delay begins.
        EXPECT_EQ(now - started, cardOptions.rouletteTime + cardOptions.roundStartDelay);
        Request(3, "rc");
        // Filtered to "rc" because ToNextTurn has sent messages of its own.
        EXPECT_TRUE(Only(Take(), "rc").empty()) << "too late";
        EXPECT_TRUE(SameHand(Cards(3), before.at(3)));
    }
    // Without this, twelve rounds of empty prizes would satisfy the checks above.
    EXPECT_GT(won, 0);
}

TEST_F(CardsFixture, NobodyHoldsMoreThanThreeOfAKind) {
    NewGame(2);
    ASSERT_TRUE(DealHands({{2, HandOf(0, 0, 3)}}));
    for (int round = 0; round < 30; ++round) {
        ScoreRound();
        // The kind that is full is kept out of the prize itself, not merely dropped when the
        // roulette is stopped. Player 2 stops it every round, so a prize let through would be
        // claimed.
        EXPECT_NE(Prize(2), PowerUpType::AnytimeGuess);
        Request(2, "rc");
        ToNextTurn();
    }
    EXPECT_EQ(Cards(2).Count(PowerUpType::AnytimeGuess), 3);
}

} // namespace
} // namespace RefereeTest
