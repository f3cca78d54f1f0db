// Whole matches played with choices drawn from a seed (typing, hints, right and wrong guesses,
// passes, clocks run out, requests out of turn, players dropping and coming back): no message
// ever shows a closed hint or an answer, and a match's log replays to the same messages.

#include <algorithm>
#include <set>

#include "match/rules/GuessJudge.h"
#include "net/wire/FrameCodec.h"
#include "server/referee/RefereeFixture.h"

namespace RefereeTest {
namespace {

// Cards 1 to 12 go through the categories by id % 4, three cards to each: 1, 5 and 9 are Thing,
// while 4, 8 and 12 are Year. The last argument is true for cards 5 and 10.
std::vector<MatchCard> Deck() {
    const CategoryType categories[] = {CategoryType::Year, CategoryType::Thing, CategoryType::Place,
                                       CategoryType::Person};
    std::vector<MatchCard> deck;
    for (int id = 1; id <= 12; ++id) {
        deck.push_back(MakeCard(id, 6, categories[id % 4], id % 5 == 0));
    }
    return deck;
}

// Walks nested arrays and objects, so a text is found at whatever depth a message carries it. Keys
// are not collected, and values of other types are skipped.
void CollectStrings(const Wire::Value& value, std::vector<std::string>& out) {
    if (const auto* text = value.As<std::string>()) {
        out.push_back(*text);
    } else if (const auto* array = value.As<Wire::Array>()) {
        for (const Wire::Value& item : *array) {
            CollectStrings(item, out);
        }
    } else if (const auto* object = value.As<Wire::Object>()) {
        for (const auto& [key, item] : *object) {
            CollectStrings(item, out);
        }
    }
}

class RefereeWholeMatch : public RefereeFixture {
protected:
    void PlayRandomMatch(std::uint32_t seed) {
        MakeReferee({MakeSeat(1), MakeSeat(2), MakeSeat(3), MakeSeat(4)}, Deck(), seed);
        // The player's choices have their own generator. Drawing them from the referee's would
        // change its deals, and a replay, which makes no such choices, could not match.
        MatchRandom chance(seed + 1000);
        std::set<int> away;
        Start();
        // The cap turns a match that never ends into a failure at the bottom instead of an endless
        // loop.
        for (int turn = 0; turn < 400 && !referee->Over(); ++turn) {
            ToNextTurn();
            // Moving to the next turn can itself finish the match, and then there is no current
            // player to act for.
            if (referee->Over()) {
                break;
            }
            const int player = Current();
            // Of ten equal draws, one lets the clock run out, one drops or returns a player, and
            // eight play a turn. One of those eight first sends a request from the wrong seat.
            switch (chance.Below(10)) {
            case 0: break;  // the clock runs out
            case 1: DropOrBringBack(chance, away, player); break;
            // Both parameters go with either command; each request needs only its own. The guess
            // is a right answer, so the referee has to turn it down because of the seat and not
            // the text.
            case 2: Request(NextAfter(player), chance.Below(2) == 0 ? "h" : "g", {{"h", 0}, {"g", "rio de janeiro"}}); [[fallthrough]];
            default: PlayChosenTurn(chance, player); break;
            }
        }
        ASSERT_TRUE(referee->Over()) << "seed " << seed;
    }

    void DropOrBringBack(MatchRandom& chance, std::set<int>& away, int player) {
        const int someone = Order()[chance.Below(Order().size())];
        // The erase doubles as the test: it returns 1 if this player was away, who then comes
        // back. Otherwise the player drops, unless two are away already, so at least two of the
        // four stay.
        if (away.erase(someone) > 0) {
            referee->PlayerBack(someone, now);
        } else if (away.size() < 2) {
            away.insert(someone);
            referee->PlayerLost(someone, now);
        }
        Wait(0ms);
        // If the current player was the one drawn, nothing is played for it and the referee
        // carries on by itself.
        if (someone != player && !away.contains(player)) {
            PlayChosenTurn(chance, player);
        }
    }

    void PlayChosenTurn(MatchRandom& chance, int player) {
        if (chance.Below(2) == 0) {
            Request(player, "ty");
        }
        // Any of six hint positions may be asked for, followed by a pause of 0 to 2999 ms.
        OpenHint(player, static_cast<int>(chance.Below(6)));
        Wait(MatchTime(chance.Below(3000)));
        // A quarter of the guesses are right, a quarter are empty and half are wrong.
        switch (chance.Below(4)) {
        case 0: Guess(player, "rio de janeiro"); break;
        case 1: Guess(player, ""); break;
        default: Guess(player, "palpite " + std::to_string(chance.Below(100))); break;
        }
    }
};

TEST_F(RefereeWholeMatch, NoMessageShowsAClosedHintOrAnAnswer) {
    std::set<std::string> hints;
    std::set<std::string> answers;
    for (const MatchCard& card : Deck()) {
        hints.insert(card.hints.begin(), card.hints.end());
        for (const std::string& answer : card.answers) {
            // Answers are stored in the judge's comparable form, and each text is converted the
            // same way before the lookup, so a different spelling that the judge treats as equal
            // is still found.
            answers.insert(GuessJudge::Comparable(answer));
        }
    }
    int reconnectsWithHints = 0;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        PlayRandomMatch(seed);
        // Hint texts opened in the current round. "nr" clears them, so a hint opened in one round
        // counts as closed if it turns up in the next.
        std::set<std::string> shown;
        for (const RefereeMessage& message : sent) {
            if (message.cmd == "nr") {
                shown.clear();
            } else if (message.cmd == "h") {
                // Added before the texts are checked, so the message that opens a hint may carry
                // it.
                shown.insert(*message.params.GetString("txt"));
            } else if (message.cmd == "selfReconnect" && !message.params.GetObjectArray("h")->empty()) {
                ++reconnectsWithHints;
            }
            // Only a right guess may show the answer, because it ends the round.
            const bool roundsEnd = message.cmd == "g" && message.params.GetBool("c") == true;
            std::vector<std::string> texts;
            CollectStrings(Wire::Value(message.params), texts);
            for (const std::string& text : texts) {
                EXPECT_FALSE(hints.contains(text) && !shown.contains(text)) << message.cmd << " shows " << text;
                EXPECT_FALSE(!roundsEnd && answers.contains(GuessJudge::Comparable(text)))
                    << message.cmd << " shows " << text;
            }
        }
    }
    // The matches did reach the messages that could leak.
    EXPECT_GT(reconnectsWithHints, 0);
}

TEST_F(RefereeWholeMatch, ALoggedMatchReplaysToTheSameMessages) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        PlayRandomMatch(seed);
        const MatchLog& log = referee->Log();
        // The log goes through its encoded form, so the replay depends on what survives encoding
        // and not on the object in memory.
        auto decoded = Wire::DecodePayload(Wire::EncodePayload(log.ToWire()));
        ASSERT_TRUE(std::holds_alternative<Wire::Object>(decoded));
        const std::optional<MatchLog> restored = MatchLog::FromWire(std::get<Wire::Object>(decoded));
        ASSERT_TRUE(restored);
        EXPECT_EQ(restored->Events(), log.Events());

        // Seats and seed come from the restored log, while the options and the deck are those of
        // the played match. The log supplies the events, so all of these together must reproduce
        // each draw.
        Referee replay(options, "R_test", restored->Seats(), *cards, restored->Seed());
        restored->ReplayInto(replay);
        const std::vector<RefereeMessage> again = replay.TakeMessages();
        // Stops on a different count, because the loop indexes both lists with the same i.
        ASSERT_EQ(again.size(), sent.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(again[i].cmd, sent[i].cmd) << i;
            EXPECT_EQ(again[i].to, sent[i].to) << i;
            EXPECT_EQ(again[i].params, sent[i].params) << i;
        }
        ASSERT_TRUE(replay.Over());
        EXPECT_EQ(replay.Result().length, referee->Result().length);
        EXPECT_EQ(replay.Result().rounds, referee->Result().rounds);
    }
}

TEST_F(RefereeWholeMatch, SomethingThatIsNotALogIsRefused) {
    // An empty object, a seed given as text, an event of unknown kind and a seat with nothing but
    // an id. The last three are otherwise shaped like a log, so the contents must be checked too.
    const Wire::Object notLogs[] = {
        {},
        {{"seed", "7"}, {"seats", Wire::Array{}}, {"events", Wire::Array{}}},
        {{"seed", 7}, {"seats", Wire::Array{}}, {"events", Wire::Array{Wire::Object{{"k", "jump"}, {"t", 0}}}}},
        {{"seed", 7}, {"seats", Wire::Array{Wire::Object{{"idTavo", 1}}}}, {"events", Wire::Array{}}},
    };
    for (const Wire::Object& object : notLogs) {
        EXPECT_FALSE(MatchLog::FromWire(object));
    }
}

} // namespace
} // namespace RefereeTest
