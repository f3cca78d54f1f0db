// The bot with cards and the roulette: it stops the roulette after a person's pause and only
// where a person's client shows one, chooses the target of its own special hint before it
// guesses, and plays a card it holds only at a moment that allows it.
#include <gtest/gtest.h>

#include <algorithm>

#include "server/bots/BotScript.h"

namespace BotTest {
namespace {

using Tavo::Ludara::CategoryType;
using Tavo::Ludara::PowerUpType;
using Tavo::Wire::Object;

// With a third player at the table, the bot has two others to choose from as a target.
constexpr int kThirdId = 1000003;

// A bot at a table of three, shown messages by hand on a hand-stepped clock.
class Table {
public:
    // The seed fixes the bot's random choices, so a failing seed fails again when repeated; the
    // tests loop over many seeds to see different behaviour. The seats are the other player, the
    // bot, then the third.
    explicit Table(std::uint32_t seed, int level = 5) : bot_(kBotId, BotSkill::ForLevel(level), BotPace{}, seed) {
        card_.category = CategoryType::Place;
        card_.answers = {"Recife"};
        for (int i = 0; i < 10; ++i) card_.hints.push_back("dica " + std::to_string(i));
        Show("gameStart", Object{{"maxpts", 3}, {"po", Tavo::Wire::Array{kOtherId, kBotId, kThirdId}}});
    }
    // Shows the message at the current time without letting time pass: the bot can answer only in
    // a later RunFor.
    void Show(const std::string& cmd, Object params = {}) {
        bot_.See(RefereeMessage{{}, cmd, std::move(params)}, &card_, now_);
    }
    // The other player opens the round, so the bot has no turn until an nt message names it.
    void NewRound() {
        Show("nr", Object{{"np", kOtherId}, {"categ", 3}, {"isvip", false}, {"cards", Tavo::Wire::Array{0, 0, 0}}});
    }
    // Entries of extra are put in last, which is how a special hint gets its target.
    void Hint(int id, HintType type = HintType::Normal, Object extra = {}) {
        Object params{{"id", id}, {"txt", "dica"}, {"type", static_cast<int>(type)}, {"put", 0}};
        for (const auto& [key, value] : extra) params.Put(key, value);
        Show("h", std::move(params));
    }
    // Lets `length` pass; what the bot sends is kept with its time.
    std::vector<Sent> RunFor(MatchTime length) {
        std::vector<Sent> sent;
        const MatchTime end = now_ + length;
        // The due time is asked again after each act, because acting may plan the next step. The
        // loop relies on Act moving the due time on; otherwise it would not end.
        for (std::optional<MatchTime> due = bot_.NextDue(); due && *due <= end; due = bot_.NextDue()) {
            // A due time may already lie in the past, and the clock must not go back.
            now_ = std::max(now_, *due);
            for (PlayerRequest& request : bot_.Act(now_)) sent.push_back(Sent{now_, request});
        }
        // The clock reaches the end even when nothing was due, so the next message comes after the
        // whole pause.
        now_ = end;
        return sent;
    }
    MatchTime Now() const { return now_; }

private:
    MatchCard card_;
    Bot bot_;
    MatchTime now_{0};
};

std::vector<std::string> Commands(const std::vector<Sent>& sent) {
    std::vector<std::string> commands;
    for (const Sent& s : sent) commands.push_back(s.request.cmd);
    return commands;
}

TEST(BotCardsTest, ItStopsTheRouletteAfterAPauseOnlyWhereAPersonsClientShowsOne) {
    int stopped = 0;
    constexpr int kSeeds = 40;
    // Each seed passes through three rounds: the first, without a roulette; the second, where at
    // most one rc may come; and one after a cancelled question, again without.
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        Table table(seed);
        table.NewRound();
        EXPECT_TRUE(table.RunFor(MatchTime(20000)).empty()) << "no roulette at the first round";
        table.NewRound();
        // The pause is measured from the second round's start, as no time passes between NewRound
        // and this line.
        const MatchTime shown = table.Now();
        const std::vector<Sent> sent = table.RunFor(MatchTime(20000));
        ASSERT_LE(sent.size(), 1u);
        if (!sent.empty()) {
            ++stopped;
            EXPECT_EQ(sent[0].request.cmd, "rc");
            EXPECT_GE(sent[0].at - shown, BotPace{}.rouletteMin);
            EXPECT_LE(sent[0].at - shown, BotPace{}.rouletteMax);
        }
        table.Show("cq", Object{{"p", kOtherId}});
        table.NewRound();
        EXPECT_TRUE(table.RunFor(MatchTime(20000)).empty()) << "no roulette after a cancelled question";
    }
    // Of 40 seeds at least 21 must stop it and at least one must not, so neither a bot that rarely
    // reacts nor one that never misses would pass.
    EXPECT_GT(stopped, kSeeds / 2);
    EXPECT_LT(stopped, kSeeds) << "a person misses it now and then";
}

TEST(BotCardsTest, ItChoosesAnotherPlayerAsItsHintsTargetBeforeItGuesses) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Table table(seed);
        table.NewRound();
        table.Show("nt", Object{{"np", kBotId}});
        table.Show("cdu", Object{{"cd", 30}});
        const std::vector<Sent> opening = table.RunFor(MatchTime(5000));
        ASSERT_EQ(Commands(opening), std::vector<std::string>{"h"});
        // The test plays the referee: it opens the very hint the bot asked for, but as a special
        // one that already names the other player as target.
        table.Hint(*opening[0].request.params.GetInt("h"), HintType::StealPowerUp, Object{{"sht", kOtherId}});
        const std::vector<Sent> choice = table.RunFor(MatchTime(9000));
        // The bot sends its target with sht and then confirms it with shc. The nine seconds would
        // leave room for a guess, so its absence shows that the choice comes first.
        ASSERT_EQ(Commands(choice), (std::vector<std::string>{"sht", "shc"})) << "nothing else before the choice";
        const int target = *choice[1].request.params.GetInt("p");
        EXPECT_EQ(choice[0].request.params.GetInt("p"), target);
        EXPECT_NE(target, kBotId);
        // The bot moves on to its guess only after it is shown the confirmed choice.
        table.Show("shc", Object{{"p", target}, {"put", 0}});
        const std::vector<std::string> after = Commands(table.RunFor(MatchTime(15000)));
        ASSERT_FALSE(after.empty());
        // Other messages may come before it, so only the last one is checked.
        EXPECT_EQ(after.back(), "g") << "then it guesses or passes";
    }
}

TEST(BotCardsTest, ItPlaysACardItHoldsOnlyWhileAnotherPlayersTurnRuns) {
    int played = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        Table table(seed, 10);
        table.NewRound();
        // Two rounds, since the first has no roulette. No time runs before the rc message, so the
        // card comes from the test and not from the bot's own stop.
        table.NewRound();
        table.Show("rc", Object{{"pu", static_cast<int>(PowerUpType::AnytimeGuess)}});
        // Its own turn: its cards stay in its hand.
        table.Show("nt", Object{{"np", kBotId}});
        table.Show("cdu", Object{{"cd", 30}});
        for (const Sent& sent : table.RunFor(MatchTime(30000))) EXPECT_NE(sent.request.cmd, "ag");
        // An empty guess that is not correct closes the bot's turn.
        table.Show("g", Object{{"g", ""}, {"c", false}});
        // Another's turn with most hints open: now and then it guesses out of turn.
        table.Show("nt", Object{{"np", kOtherId}});
        // Eight of the ten hints are open, which gives the bot enough to risk a guess.
        for (int id = 0; id < 8; ++id) table.Hint(id);
        const std::vector<Sent> sent = table.RunFor(MatchTime(6000));
        // Not playing the card is allowed for a single seed; the count after the loop demands that
        // some seed plays it.
        if (sent.empty()) continue;
        ASSERT_EQ(Commands(sent), std::vector<std::string>{"ag"});
        ++played;
        // The bot has only asked so far; this message grants the guess, and its time is counted
        // from here.
        table.Show("ag", Object{{"p", kBotId}});
        const MatchTime granted = table.Now();
        const std::vector<Sent> guess = table.RunFor(MatchTime(20000));
        ASSERT_FALSE(guess.empty());
        EXPECT_EQ(guess.back().request.cmd, "g");
        EXPECT_LT(guess.back().at - granted, MatchTime(15000)) << "within the out-of-turn guess's time";
        EXPECT_TRUE(guess.front().request.params.Contains("t")) << "the others watch it type";
        // The bot's own guess comes back as wrong, so the round goes on and a second card could be
        // played if the first were not used up.
        table.Show("g", Object{{"g", *guess.back().request.params.GetString("g")}, {"c", false}});
        EXPECT_TRUE(table.RunFor(MatchTime(30000)).empty()) << "its only card is spent";
    }
    EXPECT_GT(played, 0);
}

} // namespace
} // namespace BotTest
