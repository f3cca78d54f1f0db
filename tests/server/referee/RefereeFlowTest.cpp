// The turn and round flow of a match in which nobody drops: the start, the clock, the guesses
// that end a turn or a round, hints running out, requests out of turn or out of order, the winner.

#include <algorithm>

#include "server/referee/RefereeFixture.h"
#include "server/support/LogCapture.h"

namespace RefereeTest {
namespace {

using Commands = std::vector<std::string>;

// The clock starts at 0, so the first deadline equals the opening delay itself. Nothing may be
// sent at 3999 ms, and at 4000 ms the first turn begins with the full five seconds on its clock.
TEST_F(RefereeFixture, StartAnnouncesTheOrderAndTheFirstRoundThenWaitsForTheAnimations) {
    Start();
    const auto messages = Take();
    ASSERT_EQ(CommandsOf(messages), (Commands{"gameStart", "nr"}));
    EXPECT_EQ(messages[0].params.GetByte("maxpts"), 3);
    // Sorted because any order of the three seats is valid; the test only requires that each
    // appears once.
    std::vector<int> order = Order();
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

    const Wire::Object& round = messages[1].params;
    EXPECT_EQ(round.GetInt("np"), Order().front());
    EXPECT_EQ(round.GetByte("categ"), static_cast<int>(CategoryType::Place));
    EXPECT_EQ(round.GetBool("isvip"), false);
    EXPECT_EQ(round.GetIntArray("cards"), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(round.GetIntArray("powerupsids"), std::vector<int>{});
    // The card is drawn when the round is announced, before its first turn.
    EXPECT_NE(referee->CurrentCard(), nullptr);
    EXPECT_EQ(referee->NextDeadline(), options.roundStartDelay);

    Wait(options.roundStartDelay - 1ms);
    EXPECT_TRUE(Take().empty());
    Wait(1ms);
    const auto turn = Take();
    ASSERT_EQ(CommandsOf(turn), (Commands{"nt", "cdu"}));
    EXPECT_EQ(turn[0].params.GetInt("np"), Order().front());
    EXPECT_EQ(turn[1].params.GetInt("cd"), options.turnSeconds);
}

// Year and premium both differ from MakeCard's defaults, so the round can't match by falling back
// on them.
TEST_F(RefereeFixture, ThePremiumMarkAndCategoryComeFromTheCard) {
    MakeReferee({MakeSeat(1), MakeSeat(2)}, {MakeCard(1, 3, CategoryType::Year, true)});
    Start();
    const RefereeMessage* round = Last("nr");
    EXPECT_EQ(round->params.GetByte("categ"), static_cast<int>(CategoryType::Year));
    EXPECT_EQ(round->params.GetBool("isvip"), true);
}

// The turn's start already announced 5, so the ticks count 4, 3, 2, 1, and the fifth second brings
// 0 together with the time-out. No hint has been opened: the clock runs whether or not the player
// acts.
TEST_F(RefereeFixture, TheClockCountsEverySecondToATimeOutThatPassesTheTurn) {
    StartToFirstTurn();
    const int first = Current();
    Take();
    for (int left = options.turnSeconds - 1; left > 0; --left) {
        Wait(1000ms);
        const auto tick = Take();
        ASSERT_EQ(CommandsOf(tick), Commands{"cdu"});
        EXPECT_EQ(tick[0].params.GetInt("cd"), left);
    }
    Wait(1000ms);
    const auto end = Take();
    ASSERT_EQ(CommandsOf(end), (Commands{"cdu", "g"}));
    EXPECT_EQ(end[0].params.GetInt("cd"), 0);
    // The whole object is compared, which also shows that a lost turn carries no "pts".
    EXPECT_EQ(end[1].params, (Wire::Object{{"g", "[TIMEOUT]"}, {"c", false}}));

    Wait(options.turnPause - 1ms);
    EXPECT_TRUE(Take().empty());
    Wait(1ms);
    EXPECT_EQ(CommandsOf(Take()), (Commands{"nt", "cdu"}));
    EXPECT_EQ(Current(), NextAfter(first));
}

// Wrong and empty guesses lead to the next turn after the turn pause; a right one ends the round
// and leads to a new round after the longer right-answer pause. Each case gets a new match, so a
// right guess always brings the total to 1.
TEST_F(RefereeFixture, AGuessEndsTheTurnOrTheRoundAsTheJudgeSays) {
    struct Case {
        const char* name;
        std::string guess;
        bool right;
    };
    const Case cases[] = {
        {"a pass", "", false},
        {"a wrong guess", "Lisboa", false},
        {"nothing but spaces", "   ", false},
        {"the answer as listed", "RIO DE JANEIRO", true},
        {"case, accents and spaces forgiven", "  rio de  janéiro ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second card is needed for the right guesses: with no card left, the match would end
        // instead of opening another round.
        MakeReferee({MakeSeat(1), MakeSeat(2), MakeSeat(3)}, {MakeCard(1, 5), MakeCard(2, 5)});
        StartToFirstTurn();
        const int guesser = Current();
        // A guess is accepted only after the player has opened a hint in this turn.
        OpenHint(guesser, 0);
        Take();
        Guess(guesser, c.guess);
        const auto judged = Take();
        ASSERT_EQ(CommandsOf(judged), Commands{"g"});
        if (c.right) {
            // The guess is sent on exactly as typed, spaces and accents included; only the
            // comparison with the answers is forgiving.
            EXPECT_EQ(judged[0].params, (Wire::Object{{"g", c.guess}, {"c", true}, {"pts", 1}}));
            EXPECT_EQ(referee->CurrentCard(), nullptr);
            Wait(options.rightAnswerPause - 1ms);
            EXPECT_TRUE(Take().empty());
            Wait(1ms);
            const auto next = Take();
            ASSERT_EQ(CommandsOf(next), Commands{"nr"});
            // The next round is opened by the player after the one who guessed right, so the
            // winner of a round doesn't start the next.
            EXPECT_EQ(next[0].params.GetInt("np"), NextAfter(guesser));
        } else {
            EXPECT_EQ(judged[0].params, (Wire::Object{{"g", c.guess}, {"c", false}}));
            Wait(options.turnPause);
            EXPECT_EQ(CommandsOf(Take()), (Commands{"nt", "cdu"}));
            EXPECT_EQ(Current(), NextAfter(guesser));
        }
    }
}

// The turn lasts 5000 ms and the limit itself is too late: 4999 counts, 5000 does not. At 7000 the
// 2000 ms pause is over as well, so the guess comes when the next player's turn is due, and the
// last "g" is still the time-out.
TEST_F(RefereeFixture, AGuessAsTheClockRunsOutFindsTheTurnLost) {
    struct Case {
        MatchTime afterTurnStart;
        bool counts;
    };
    for (const Case c : {Case{4999ms, true}, Case{5000ms, false}, Case{7000ms, false}}) {
        SCOPED_TRACE(c.afterTurnStart.count());
        MakeReferee({MakeSeat(1), MakeSeat(2), MakeSeat(3)}, {MakeCard(1, 5)});
        StartToFirstTurn();
        const int guesser = Current();
        OpenHint(guesser, 0);
        Take();
        // The adapter had not run the clock's deadline when the guess arrived.
        now += c.afterTurnStart;
        Guess(guesser, "RIO DE JANEIRO");
        const RefereeMessage* guess = Last("g");
        ASSERT_NE(guess, nullptr);
        EXPECT_EQ(guess->params.GetBool("c"), c.counts);
        EXPECT_EQ(guess->params.GetString("g"), c.counts ? "RIO DE JANEIRO" : "[TIMEOUT]");
    }
}

// Each case sends one request that must produce no message and a single log line, and then plays a
// normal right guess to show that the turn was left as it was. Where `openFirst` is set, a hint is
// already open, so a refused guess can't be put down to a missing hint.
TEST_F(RefereeFixture, RequestsOutOfTurnOrOutOfOrderAreIgnoredWithOneLogLine) {
    enum class Who { Current, Other, Stranger };
    struct Case {
        const char* name;
        Who who;
        bool openFirst;  // the current player has opened hint 0 before the request
        std::string cmd;
        Wire::Object params;
    };
    const Case cases[] = {
        {"a guess before any hint", Who::Current, false, "g", {{"g", "RIO DE JANEIRO"}}},
        {"a hint by another player", Who::Other, false, "h", {{"h", 1}}},
        {"a guess by another player", Who::Other, true, "g", {{"g", "RIO DE JANEIRO"}}},
        {"a second hint in the turn", Who::Current, true, "h", {{"h", 1}}},
        {"the hint already open", Who::Current, true, "h", {{"h", 0}}},
        {"a hint past the card's last", Who::Current, false, "h", {{"h", 5}}},
        {"a hint without its number", Who::Current, false, "h", {}},
        {"a guess without its text", Who::Current, true, "g", {}},
        {"a guess longer than a guess field holds", Who::Current, true, "g", {{"g", std::string(257, 'A')}}},
        {"a seat not at the table", Who::Stranger, false, "h", {{"h", 0}}},
        {"a command the match does not know", Who::Current, true, "xyz", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeReferee({MakeSeat(1), MakeSeat(2), MakeSeat(3)}, {MakeCard(1, 5)});
        StartToFirstTurn();
        const int current = Current();
        if (c.openFirst) {
            OpenHint(current, 0);
        }
        Take();
        // 99 is an id no seat has.
        const int sender = c.who == Who::Current ? current : c.who == Who::Other ? NextAfter(current) : 99;
        {
            // The capture lives only for this one request, so lines logged while setting up or
            // finishing the case are not counted.
            ServerTest::LogCapture log;
            Request(sender, c.cmd, c.params);
            EXPECT_TRUE(Take().empty());
            EXPECT_EQ(log.LinesWith("[Referee]"), 1u);
        }
        // Nothing changed: the turn is still the current player's, as it was.
        if (!c.openFirst) {
            OpenHint(current, 0);
        }
        Guess(current, "RIO DE JANEIRO");
        EXPECT_EQ(Last("g")->params.GetBool("c"), true);
        EXPECT_EQ(Last("g")->params.GetByte("pts"), 1);
    }
}

// Goes through the times when no turn is running: the opening of a round and the pause after a
// wrong answer. Neither the player who just guessed nor the one who is next may act then.
TEST_F(RefereeFixture, RequestsBetweenTurnsAreIgnored) {
    Start();
    Take();
    const int first = Order().front();
    OpenHint(first, 0);  // the round's opening still runs
    EXPECT_TRUE(Take().empty());
    Wait(options.roundStartDelay);
    OpenHint(first, 0);
    Guess(first, "Lisboa");
    Take();
    const int next = NextAfter(first);
    OpenHint(next, 1);  // the wrong-answer pause
    // The right answer comes too late: the turn ended with the wrong guess, and a player can't
    // correct it during the pause.
    Guess(first, "RIO DE JANEIRO");
    EXPECT_TRUE(Take().empty());
    Wait(options.turnPause);
    // Hints stay open from turn to turn, so asking for hint 0 again is ignored. It doesn't cost
    // the player the turn's hint either, as opening hint 1 right after it succeeds.
    OpenHint(next, 0);  // opened in the last turn
    EXPECT_EQ(CommandsOf(Take()), (Commands{"nt", "cdu"}));
    OpenHint(next, 1);
    EXPECT_EQ(Last("h")->params, (Wire::Object{{"id", 1}, {"txt", referee->CurrentCard()->hints[1]},
                                              {"type", static_cast<int>(HintType::Normal)}, {"put", 0}}));
}

// The card has two hints and each turn opens one, so the second wrong turn leaves nothing to open.
// After the ordinary turn pause a new round follows instead of a third turn, and the player after
// the last guesser opens it. The second card gives that round something to play.
TEST_F(RefereeFixture, WhenEveryHintIsOpenTheRoundEndsWithoutAPoint) {
    MakeReferee({MakeSeat(1), MakeSeat(2), MakeSeat(3)}, {MakeCard(1, 2), MakeCard(2, 2)});
    StartToFirstTurn();
    const int first = Current();
    PlayTurn("Lisboa");
    Wait(options.turnPause);
    const int second = Current();
    PlayTurn("");
    Take();
    Wait(options.turnPause);
    const auto next = Take();
    ASSERT_EQ(CommandsOf(next), Commands{"nr"});
    EXPECT_EQ(next[0].params.GetInt("np"), NextAfter(second));
    EXPECT_EQ(second, NextAfter(first));
}

// Hint numbers start at 0, so 19 is the last one that can be opened even though the card has 25.
// The refused request for 20 leaves the turn's hint unspent.
TEST_F(RefereeFixture, OnlyTheFirstTwentyHintsOfACardArePlayed) {
    MakeReferee({MakeSeat(1), MakeSeat(2)}, {MakeCard(1, 25)});
    StartToFirstTurn();
    Take();
    OpenHint(Current(), 20);
    EXPECT_TRUE(Take().empty());
    OpenHint(Current(), 19);
    EXPECT_EQ(CommandsOf(Take()), Commands{"h"});
}

// The chosen winner answers right on every turn and the others always miss. It scores in round one
// as the first player, and in each later round on the third turn, after two wrong guesses. Five
// hints per card are enough for that, so the goal of 3 is reached.
TEST_F(RefereeFixture, TheFirstToTheGoalWinsAndTheMatchSaysSoToEveryone) {
    StartToFirstTurn();
    const int winner = Current();
    int rounds = 0;
    while (!referee->Over()) {
        if (Last("nr") != nullptr && Last("nt") != nullptr) {
            PlayTurn(Current() == winner ? "rio de janeiro" : "Lisboa");
        }
        // Counted on each pass so that the last value, taken after the deciding guess, can be
        // compared with the rounds in the result.
        rounds = static_cast<int>(std::count_if(sent.begin(), sent.end(), [](auto& m) { return m.cmd == "nr"; }));
        ToNextTurn();
    }
    const RefereeMessage* over = Last("go");
    ASSERT_NE(over, nullptr);
    // An empty recipient list means the message goes to the whole table.
    EXPECT_TRUE(over->to.empty());
    EXPECT_EQ(sent.back().cmd, "go");
    const auto scores = *over->params.GetObjectArray("scores");
    ASSERT_EQ(scores.size(), 3u);
    for (std::size_t i = 0; i < scores.size(); ++i) {
        EXPECT_EQ(scores[i].GetInt("id"), Order()[i]);
    }
    EXPECT_EQ(FinalScore(winner), 3);
    EXPECT_EQ(FinalScore(NextAfter(winner)), 0);

    const MatchResult& result = referee->Result();
    EXPECT_EQ(result.roomName, "R_test");
    EXPECT_EQ(result.rounds, rounds);
    // The match started at 0, so its length is simply the time at which it ended.
    EXPECT_EQ(result.length, now);
    ASSERT_EQ(result.seats.size(), 3u);
    for (std::size_t i = 0; i < result.seats.size(); ++i) {
        const SeatResult& seat = result.seats[i];
        EXPECT_EQ(seat.tavoId, Order()[i]);
        EXPECT_EQ(seat.accountId, 100 + seat.tavoId);
        EXPECT_EQ(seat.winner, seat.tavoId == winner);
        EXPECT_EQ(seat.points, seat.tavoId == winner ? 3 : 0);
        EXPECT_FALSE(seat.abandoned);
    }
    // A finished match has nothing left to wait for, and further requests get no answer.
    EXPECT_EQ(referee->NextDeadline(), std::nullopt);
    Take();
    Guess(winner, "RIO DE JANEIRO");
    EXPECT_TRUE(Take().empty());
}

// The first card's only hint is used up by the wrong guess, and the second card has no hints, so
// it can't be played. The match ends after the turn pause with one round counted, and equal scores
// of 0 make nobody the winner.
TEST_F(RefereeFixture, AMatchWhoseDecksRunOutEndsWithoutAWinner) {
    MakeReferee({MakeSeat(1), MakeSeat(2)}, {MakeCard(1, 1), MakeCard(2, 0)});
    StartToFirstTurn();
    PlayTurn("Lisboa");
    Wait(options.turnPause);
    EXPECT_EQ(CommandsOf(Take()).back(), "go");
    ASSERT_TRUE(referee->Over());
    EXPECT_EQ(referee->Result().rounds, 1);
    for (const SeatResult& seat : referee->Result().seats) {
        EXPECT_FALSE(seat.winner);
    }
}

// The notice goes to everyone except the player who is typing, and it needs no open hint. The same
// request from a player whose turn it isn't is dropped.
TEST_F(RefereeFixture, TheTurnsPlayerTypingIsShownToTheOthers) {
    StartToFirstTurn();
    Take();
    const int current = Current();
    Request(current, "ty", {});
    const auto typing = Take();
    ASSERT_EQ(CommandsOf(typing), Commands{"ty"});
    std::vector<int> others{NextAfter(current), NextAfter(NextAfter(current))};
    std::sort(others.begin(), others.end());
    std::vector<int> to = typing[0].to;
    std::sort(to.begin(), to.end());
    EXPECT_EQ(to, others);
    Request(NextAfter(current), "ty", {});
    EXPECT_TRUE(Take().empty());
}

} // namespace
} // namespace RefereeTest
