// The bot player against scripted matches: it plays only its own turn, opens exactly one
// unopened hint before anything else, types before a guess, acts before the clock's end, ignores
// what it does not know, replays alike from a seed, and guesses right more often with more hints.
#include <gtest/gtest.h>

#include <algorithm>

#include "match/rules/GuessJudge.h"
#include "server/bots/BotScript.h"

namespace BotTest {
namespace {

using Tavo::Wire::Object;

int CountOf(const std::vector<Sent>& sent, const std::string& cmd) {
    return static_cast<int>(
        std::count_if(sent.begin(), sent.end(), [&](const Sent& s) { return s.request.cmd == cmd; }));
}

// Writes each request as its command and time in milliseconds, so a hint sent at seven seconds
// reads "h@7000". It goes into failure messages only.
std::string Describe(const std::vector<Sent>& sent) {
    std::string text;
    for (const Sent& s : sent) text += s.request.cmd + "@" + std::to_string(s.at.count()) + " ";
    return text;
}

TEST(BotTest, ItsTurnIsOneUnopenedHintThenTypingAndAGuessOrAPassAllBeforeTheClocksEnd) {
    const struct {
        const char* name;
        // The fields are turnOf, openedBefore, clockSeconds, hintType and noise, in that order;
        // those left out keep their defaults, so {} is the bot's turn with no hints open and 30
        // seconds.
        Turn turn;
        bool acts;
        bool opens;
        bool guesses;
    } cases[] = {
        {"its own turn", {}, true, true, true},
        {"five hints open already", {kBotId, 5, 30}, true, true, true},
        {"nineteen open: the last one is left", {kBotId, 19, 30}, true, true, true},
        {"all twenty open: nothing to open", {kBotId, 20, 30}, true, false, true},
        {"another player's turn", {kOtherId, 3, 30}, false, false, false},
        {"its turn, but the clock never starts", {kBotId, 0, std::nullopt}, false, false, false},
        {"a clock of four seconds", {kBotId, 2, 4}, true, true, true},
        {"a clock of one second", {kBotId, 2, 1}, true, true, true},
        {"a hint that skips the turn", {kBotId, 1, 30, HintType::SkipTurn}, true, true, false},
        {"messages it does not know all along", {kBotId, 4, 30, HintType::Normal, true}, true, true, true},
    };
    for (const auto& c : cases) {
        // The bot's choices and pauses depend on the seed, so each case is played with forty of
        // them to cover more than one course of events.
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            BotScript script(BotSkill::ForLevel(5), seed);
            const std::vector<Sent> sent = script.PlayRound(c.turn);
            const std::string where = std::string(c.name) + ", seed " + std::to_string(seed) + ": " + Describe(sent);
            if (!c.acts) {
                EXPECT_TRUE(sent.empty()) << where;
                continue;
            }
            ASSERT_FALSE(sent.empty()) << where;
            EXPECT_EQ(CountOf(sent, "h"), c.opens ? 1 : 0) << where;
            if (c.opens) {
                EXPECT_EQ(sent.front().request.cmd, "h") << where;
                // Hints 0 to openedBefore − 1 are open, so the first closed one has the id
                // openedBefore: with nineteen open, that is hint 19.
                EXPECT_EQ(sent.front().request.params.GetInt("h"), c.turn.openedBefore) << "the first unopened; " << where;
            }
            // Strictly before the end, because at that very moment the script shows the time-out.
            for (const Sent& s : sent) EXPECT_LT(s.at, script.ClockEnd()) << where;
            if (!c.guesses) {
                EXPECT_EQ(CountOf(sent, "g"), 0) << where;
                continue;
            }
            ASSERT_EQ(CountOf(sent, "g"), 1) << where;
            EXPECT_EQ(sent.back().request.cmd, "g") << "nothing after its guess; " << where;
            // An empty guess is a pass, which needs no typing before it.
            if (!sent.back().request.params.GetString("g")->empty()) {
                EXPECT_EQ(sent[sent.size() - 2].request.cmd, "ty") << "seen typing first; " << where;
            }
        }
    }
}

TEST(BotTest, ItTakesAHumanPauseBeforeTheHintAndBeforeTheGuess) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        BotScript script(BotSkill::ForLevel(5), seed);
        const std::vector<Sent> sent = script.PlayRound({});
        // The script tells only when the clock ends, so the start is worked out from the default
        // 30 seconds. The first clock message comes at 5000 ms and the end at 35000 ms.
        const MatchTime clockStart = script.ClockEnd() - std::chrono::seconds(30);
        const BotPace pace;
        EXPECT_GE(sent.front().at - clockStart, pace.hintMin) << Describe(sent);
        EXPECT_LE(sent.front().at - clockStart, pace.hintMax) << Describe(sent);
        // The second request is whatever follows the hint, be it typing or a pass, so the thinking
        // pause applies to both.
        EXPECT_GE(sent[1].at - sent.front().at, pace.thinkMin) << Describe(sent);
    }
}

TEST(BotTest, TheSameSeedReplaysAlikeAndMessagesItDoesNotKnowChangeNothing) {
    // One bot plays all thirty rounds, so anything it carries from round to round is replayed too.
    // The remainder keeps the open hints between 0 and 19, leaving one to open each time.
    const auto play = [](std::uint32_t seed, bool noise) {
        BotScript script(BotSkill::ForLevel(3), seed);
        std::vector<Sent> all;
        for (int round = 0; round < 30; ++round) {
            const std::vector<Sent> sent = script.PlayRound({kBotId, round % 20, 30, HintType::Normal, noise});
            all.insert(all.end(), sent.begin(), sent.end());
        }
        return all;
    };
    EXPECT_EQ(play(11, false), play(11, false));
    // Requests are compared by time, command and parameters, so a message the bot should ignore
    // may not shift its pauses or use up a random draw.
    EXPECT_EQ(play(11, false), play(11, true));
    EXPECT_NE(play(11, false), play(12, false)) << "another seed plays otherwise";
}

TEST(BotTest, AfterTheMatchIsOverItSendsNothing) {
    BotScript script(BotSkill::ForLevel(5), 3);
    script.Show("go", Object{{"scores", Tavo::Wire::Array{}}});
    // The script still plays a full new round at the bot, which must stay silent even though it is
    // shown its own turn.
    EXPECT_TRUE(script.PlayRound({}).empty());
}

TEST(BotTest, ItsRightGuessesGrowWithTheHintsOpenAndItsWrongOnesAreNeverRight) {
    constexpr int kRounds = 400;
    const int hintsOpen[] = {1, 5, 10, 15};
    std::vector<int> right;
    for (const int open : hintsOpen) {
        BotScript script(BotSkill::ForLevel(5), static_cast<std::uint32_t>(open));
        int count = 0;
        for (int round = 0; round < kRounds; ++round) {
            // The bot opens one hint itself before guessing, so one fewer is opened beforehand:
            // for 5 hints, four are open when its turn starts.
            const std::vector<Sent> sent = script.PlayRound({kBotId, open - 1});
            const std::string guess = sent.back().request.params.GetString("g").value_or("");
            if (script.LastGuessRight()) {
                // Passes are neither right nor wrong; they only lower the share of right guesses
                // among the 400 rounds.
                ++count;
            } else if (!guess.empty()) {
                EXPECT_FALSE(Tavo::Ludara::GuessJudge::IsRight(guess, script.Card().answers)) << guess;
            }
        }
        right.push_back(count);
    }
    // Level 5 expects about 7%, 32%, 63% and 94%: each step clears the one before by far.
    for (std::size_t i = 1; i < right.size(); ++i) {
        // Each step must add more than 40 right guesses. By the shares above, one hint gives about
        // 28 of 400 and five give about 128, a gap of 100, which leaves wide room for chance.
        EXPECT_GT(right[i], right[i - 1] + kRounds / 10) << "with " << hintsOpen[i] << " hints open";
    }
    EXPECT_LT(right.front(), kRounds / 5) << "one hint rarely gives it away";
}

TEST(BotTest, AHigherLevelGuessesRightSooner) {
    const auto rightOf = [](int level) {
        BotScript script(BotSkill::ForLevel(level), 5);
        int count = 0;
        for (int round = 0; round < 400; ++round) {
            // Four hints are open beforehand and the bot opens a fifth, so both levels guess from
            // the same number.
            script.PlayRound({kBotId, 4});
            count += script.LastGuessRight() ? 1 : 0;
        }
        return count;
    };
    // The margin of 40 in 400 rounds is ten percentage points, so a small lead that could be luck
    // does not pass.
    EXPECT_GT(rightOf(10), rightOf(1) + 40);
}

} // namespace
} // namespace BotTest
