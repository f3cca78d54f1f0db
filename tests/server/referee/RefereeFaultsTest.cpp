// Players dropping, coming back and giving up: the turn order skips them, their seat is kept for
// the reconnect window, a returning player is shown the whole table, and a table too empty to
// play on waits or ends.

#include <algorithm>

#include "server/referee/RefereeFixture.h"
#include "server/support/LogCapture.h"

namespace RefereeTest {
namespace {

using Commands = std::vector<std::string>;

// Takes its argument by value, so a message's recipient list or the turn order can be passed
// without being changed. Recipients are compared sorted because the tests don't rely on the order
// in which a message lists them.
std::vector<int> Sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
}

// Drops, returns and give-ups reach the referee through calls of their own rather than as player
// requests, so the fixture's Request and Wait don't cover them. Each helper here makes one such
// call at the current `now` and then settles. The result holds everything not yet taken, so a test
// that checks an exact list must call Take() before the event.
class RefereeFaults : public RefereeFixture {
protected:
    // The drop's messages are discarded but still count as taken, so a later Take() won't return
    // the "ud" again.
    void Lose(int tavoId) { LoseAndTake(tavoId); }
    std::vector<RefereeMessage> LoseAndTake(int tavoId) {
        referee->PlayerLost(tavoId, now);
        return Settle();
    }
    std::vector<RefereeMessage> BackAndTake(int tavoId) {
        referee->PlayerBack(tavoId, now);
        return Settle();
    }
    std::vector<RefereeMessage> AbandonAndTake(int tavoId) {
        referee->PlayerAbandoned(tavoId, now);
        return Settle();
    }
    // The messages of an event called on the referee directly.
    std::vector<RefereeMessage> Settle() {
        // No time passes, but Wait also collects the referee's messages into `sent`, the only
        // place Take() reads from. Without it the messages of a direct call would show up only
        // after the next step.
        Wait(0ms);
        return Take();
    }
};

// Runs a fresh three-player match per case and removes one player at the first turn. The others
// must be told at once, the turn must move only if it was the missing player's, and five further
// turns must never reach that player.
TEST_F(RefereeFaults, ADroppedOrDepartedPlayerIsSkippedInTheTurnOrder) {
    struct Case {
        const char* name;
        std::size_t seat;  // in turn order; the first plays the first turn
        bool abandons;
    };
    const Case cases[] = {
        {"the current player drops", 0, false},  {"the next player drops", 1, false},
        {"the last player drops", 2, false},     {"the current player gives up", 0, true},
        {"the next player gives up", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeReferee({MakeSeat(1), MakeSeat(2), MakeSeat(3)}, {MakeCard(1, 5), MakeCard(2, 5), MakeCard(3, 5)});
        StartToFirstTurn();
        // Clears the opening messages so that messages[0] below is the "ud" of the drop.
        Take();
        const int gone = Order()[c.seat];
        const auto messages = c.abandons ? AbandonAndTake(gone) : LoseAndTake(gone);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages[0].cmd, "ud");
        EXPECT_EQ(messages[0].params, (Wire::Object{{"p", gone}}));
        // Order() comes from the "gameStart" message, so it still lists the player who is gone and
        // must have that seat removed to give the expected recipients.
        std::vector<int> others = Order();
        others.erase(std::find(others.begin(), others.end(), gone));
        EXPECT_EQ(Sorted(messages[0].to), Sorted(others));
        if (c.seat == 0) {
            // The turn passes at once, without a pause.
            EXPECT_EQ(CommandsOf(messages), (Commands{"ud", "nt", "cdu"}));
            EXPECT_EQ(Current(), Order()[1]);
        } else {
            EXPECT_EQ(CommandsOf(messages), Commands{"ud"});
        }
        // With two players left, the turn must alternate on each pass. Each turn opens one hint of
        // a five-hint card, so the fifth wrong guess uses up the card and the last ToNextTurn()
        // crosses into a new round. That is why the deck holds more than one card.
        for (int turn = 0; turn < 5; ++turn) {
            EXPECT_NE(Current(), gone);
            const int player = Current();
            PlayTurn("Lisboa");
            ToNextTurn();
            EXPECT_NE(Current(), player);
        }
    }
}

// Both calls on a bot's seat must leave the table untouched: no message goes out, and each call
// adds one log line, two in total.
TEST_F(RefereeFaults, ABotSeatNeverDrops) {
    MakeReferee({MakeSeat(1), MakeSeat(2, true), MakeSeat(3)}, {MakeCard(1, 5)});
    StartToFirstTurn();
    Take();
    ServerTest::LogCapture log;
    EXPECT_TRUE(LoseAndTake(2).empty());
    EXPECT_TRUE(AbandonAndTake(2).empty());
    EXPECT_EQ(log.LinesWith("[Referee]"), 2u);
}

// Player by player: the scorer wins round one, the opener opens hint 0 of round two and misses,
// and the guesser opens hint 1. The scorer then drops and returns 2000 ms later, inside the
// guesser's five-second turn, so the state sent back has points, open hints and a running turn to
// report.
TEST_F(RefereeFaults, APlayerBackMidTurnIsShownTheWholeTableAndTheMatchGoesOn) {
    StartToFirstTurn();
    const int scorer = Current();
    PlayTurn("RIO DE JANEIRO");
    ToNextTurn();
    const int opener = Current();
    PlayTurn("Lisboa");
    ToNextTurn();
    const int guesser = Current();
    // If the scorer held this turn, the drop would pass it on and the rest of the test would check
    // a different situation.
    ASSERT_NE(guesser, scorer);
    OpenHint(guesser, 1);
    // The result is ignored, but taking it here and again after the wait leaves only the messages
    // of the return for the checks below.
    LoseAndTake(scorer);
    Wait(2000ms);
    Take();

    const auto messages = BackAndTake(scorer);
    ASSERT_EQ(CommandsOf(messages), (Commands{"selfReconnect", "otherReconnect"}));
    const RefereeMessage& self = messages[0];
    EXPECT_EQ(self.to, std::vector<int>{scorer});
    const Wire::Object& state = self.params;
    const auto players = *state.GetObjectArray("p");
    ASSERT_EQ(players.size(), 3u);
    // The players are listed in turn order, not by id. `disc` is false for the returning player
    // too, so the seat must count as back before the state is built.
    for (std::size_t i = 0; i < players.size(); ++i) {
        const int id = Order()[i];
        const MatchSeat seat = MakeSeat(id);
        EXPECT_EQ(players[i], (Wire::Object{{"avatar", seat.avatar},   {"name", seat.name},
                                            {"color", seat.color},     {"id", seat.accountId},
                                            {"idTavo", id},            {"level", seat.level},
                                            {"patente", seat.patente}, {"pts", id == scorer ? 1 : 0},
                                            {"disc", false}}));
    }
    const MatchCard& card = *referee->CurrentCard();
    const int normal = static_cast<int>(HintType::Normal);
    // Hint 0 was opened in the previous turn and hint 1 in this one: open hints belong to the
    // round, not to the turn.
    EXPECT_EQ(state.GetObjectArray("h"), (std::vector<Wire::Object>{{{"id", 0}, {"txt", card.hints[0]}, {"type", normal}},
                                                                      {{"id", 1}, {"txt", card.hints[1]}, {"type", normal}}}));
    EXPECT_EQ(state.GetByte("maxpts"), 3);
    EXPECT_EQ(state.GetInt("cp"), guesser);
    EXPECT_EQ(state.GetInt("agp"), -1);
    EXPECT_EQ(state.GetByte("categ"), static_cast<int>(CategoryType::Place));
    EXPECT_EQ(state.GetBool("isvip"), false);
    for (const char* count : {"cq", "cc", "ag"}) {
        EXPECT_EQ(state.GetByte(count), 0) << count;
    }
    EXPECT_EQ(Sorted(messages[1].to), Sorted({opener, guesser}));
    EXPECT_EQ(messages[1].params, (Wire::Object{{"p", scorer}}));

    // The turn that was running when the player came back is still the guesser's.
    Guess(guesser, "RIO DE JANEIRO");
    EXPECT_EQ(Last("g")->params.GetByte("pts"), 1);
    ToNextTurn();
    // The order is scorer, opener, guesser, so the turn wraps round to the scorer, who is dealt in
    // again after coming back.
    EXPECT_EQ(Current(), NextAfter(guesser));
}

// The returning player is last in the order, so the absence doesn't affect who plays first. In
// both cases `cp` must name the first player: during the opening that player is about to start,
// and in the pause after the wrong guess the turn hasn't moved on yet.
TEST_F(RefereeFaults, APlayerBackBetweenTurnsIsShownWhoPlaysNext) {
    struct Case {
        const char* name;
        bool afterAWrongGuess;  // else during the round's opening
    };
    for (const Case c : {Case{"during the round's opening", false}, Case{"after a wrong guess", true}}) {
        SCOPED_TRACE(c.name);
        MakeReferee({MakeSeat(1), MakeSeat(2), MakeSeat(3)}, {MakeCard(1, 5)});
        Start();
        const int first = Order().front();
        const int away = Order().back();
        Lose(away);
        if (c.afterAWrongGuess) {
            // The drop has to happen during the opening, so the test starts with Start() and runs
            // the delay here instead of calling StartToFirstTurn().
            Wait(options.roundStartDelay);
            PlayTurn("Lisboa");
        }
        Take();
        const auto messages = BackAndTake(away);
        ASSERT_EQ(CommandsOf(messages), (Commands{"selfReconnect", "otherReconnect"}));
        EXPECT_EQ(messages[0].params.GetInt("cp"), first);
        // PlayTurn opens one hint before guessing, while nothing can be opened during the opening,
        // hence one hint against none.
        EXPECT_EQ(messages[0].params.GetObjectArray("h")->size(), c.afterAWrongGuess ? 1u : 0u);
        EXPECT_EQ(messages[0].params.GetByte("categ"), static_cast<int>(CategoryType::Place));
    }
}

// The seat was never marked as gone, so the others get no "otherReconnect"; only the returning
// player is sent the state. The current turn is undisturbed, and the guess at the end is judged on
// the hint opened before the return.
TEST_F(RefereeFaults, AReturnWhoseDropWasNeverReportedStillGetsTheWholeState) {
    StartToFirstTurn();
    const int current = Current();
    OpenHint(current, 2);
    Take();
    const int other = NextAfter(current);
    const auto messages = BackAndTake(other);
    ASSERT_EQ(CommandsOf(messages), Commands{"selfReconnect"});
    EXPECT_EQ(messages[0].to, std::vector<int>{other});
    // Hint 2 was opened alone, so one entry shows that the list holds the open hints and not every
    // hint up to the highest number.
    EXPECT_EQ(messages[0].params.GetObjectArray("h")->size(), 1u);
    Guess(current, "Lisboa");
    EXPECT_EQ(Last("g")->params.GetBool("c"), false);
}

// The boundary belongs to the expiry: a return 59999 ms after the drop finds the seat, one at
// 60000 ms does not. The points already won stay in the final score, but the seat can no longer
// win.
TEST_F(RefereeFaults, TheSeatIsKeptForTheWindowThenGivenUpWithItsPoints) {
    struct Case {
        MatchTime backAfter;
        bool kept;
    };
    for (const Case c : {Case{59999ms, true}, Case{60000ms, false}}) {
        SCOPED_TRACE(c.backAfter.count());
        MakeReferee({MakeSeat(1), MakeSeat(2), MakeSeat(3)}, {MakeCard(1, 5), MakeCard(2, 5)});
        StartToFirstTurn();
        const int scorer = Current();
        PlayTurn("RIO DE JANEIRO");
        ToNextTurn();
        Lose(scorer);
        // One jump covers many turns of the two remaining players, all ending by the clock. No
        // hints are opened in them, so the card isn't used up and the match is still running when
        // the window closes.
        Wait(c.backAfter);
        EXPECT_FALSE(referee->Over());
        Take();
        const auto back = BackAndTake(scorer);
        if (c.kept) {
            EXPECT_EQ(CommandsOf(back).front(), "selfReconnect");
            continue;
        }
        EXPECT_TRUE(back.empty());
        // The match goes on between the two others until one of them gives up too.
        const int leaver = Current();
        const auto end = AbandonAndTake(leaver);
        EXPECT_EQ(CommandsOf(end).back(), "go");
        EXPECT_EQ(FinalScore(scorer), 1);
        ASSERT_TRUE(referee->Over());
        for (const SeatResult& seat : referee->Result().seats) {
            // The winner here has 0 points and the scorer who left has 1: staying at the table
            // decides the result, not the score.
            const bool stayed = seat.tavoId != scorer && seat.tavoId != leaver;
            EXPECT_EQ(seat.abandoned, !stayed) << seat.tavoId;
            EXPECT_EQ(seat.winner, stayed) << seat.tavoId;
            EXPECT_EQ(seat.points, seat.tavoId == scorer ? 1 : 0) << seat.tavoId;
        }
    }
}

// With two seats, losing one stops play even though the turn belongs to the player who stayed.
// Either the other returns and the match resumes, or the window closes and the one who stayed
// wins.
TEST_F(RefereeFaults, ATableWithOnePlayerLeftWaitsForTheOtherThenEnds) {
    struct Case {
        const char* name;
        std::optional<MatchTime> backAfter;
    };
    const Case cases[] = {{"back within the window", 30000ms}, {"never back", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeReferee({MakeSeat(1), MakeSeat(2)}, {MakeCard(1, 5)});
        StartToFirstTurn();
        Take();
        const int stays = Current();
        const int drops = NextAfter(stays);
        EXPECT_EQ(CommandsOf(LoseAndTake(drops)), Commands{"ud"});
        // The next deadline is the end of the window, 60000 ms away, and not the next clock tick,
        // which shows that the running turn's clock was stopped.
        EXPECT_EQ(referee->NextDeadline(), now + options.reconnectWindow);
        if (c.backAfter) {
            Wait(*c.backAfter);
            EXPECT_TRUE(Take().empty());  // nobody plays alone
            const auto back = BackAndTake(drops);
            // The stopped turn is not resumed where it was. The same player gets a new turn with
            // its own "nt" and clock, announced after the state has been sent.
            EXPECT_EQ(CommandsOf(back), (Commands{"selfReconnect", "otherReconnect", "nt", "cdu"}));
            EXPECT_EQ(Current(), stays);
            EXPECT_EQ(back[0].params.GetInt("cp"), stays);
        } else {
            Wait(options.reconnectWindow);
            EXPECT_EQ(CommandsOf(Take()), Commands{"go"});
            ASSERT_TRUE(referee->Over());
            for (const SeatResult& seat : referee->Result().seats) {
                EXPECT_EQ(seat.winner, seat.tavoId == stays);
                EXPECT_EQ(seat.abandoned, seat.tavoId == drops);
            }
        }
    }
}

// Two bots remain when the person leaves, which would be enough seats for a turn order, so the
// people are what counts. Giving up ends the match at once, while a drop holds it for a possible
// return.
TEST_F(RefereeFaults, BotsDoNotPlayOnWithoutThePeople) {
    struct Case {
        const char* name;
        bool abandons;
    };
    for (const Case c : {Case{"the person drops", false}, Case{"the person gives up", true}}) {
        SCOPED_TRACE(c.name);
        MakeReferee({MakeSeat(1), MakeSeat(2, true), MakeSeat(3, true)}, {MakeCard(1, 5)});
        StartToFirstTurn();
        Take();
        if (c.abandons) {
            EXPECT_EQ(CommandsOf(AbandonAndTake(1)), (Commands{"ud", "go"}));
            EXPECT_TRUE(referee->Over());
            continue;
        }
        EXPECT_EQ(CommandsOf(LoseAndTake(1)).front(), "ud");
        Wait(20000ms);
        const auto meanwhile = Take();
        // Only new turns are ruled out during the 20000 ms, well inside the 60000 ms window; other
        // messages are allowed.
        EXPECT_TRUE(std::none_of(meanwhile.begin(), meanwhile.end(), [](auto& m) { return m.cmd == "nt"; }));
        const auto back = BackAndTake(1);
        EXPECT_EQ(CommandsOf(back), (Commands{"selfReconnect", "otherReconnect", "nt", "cdu"}));
    }
}

} // namespace
} // namespace RefereeTest
