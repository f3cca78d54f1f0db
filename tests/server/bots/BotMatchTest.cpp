// Five bots play whole matches through the real referee and match room, with cards from a deck
// folder, on a host whose time the test moves from one wake to the next: every turn ends in a
// hint and a guess or a pass before the clock runs out, nothing a bot sends is refused, someone
// reaches the points that win, and the same seed plays the same match again.
#include <gtest/gtest.h>

#include <memory>

#include "server/game/bots/Bot.h"
#include "server/game/match/DeckCards.h"
#include "server/game/match/DeckFolder.h"
#include "server/game/match/MatchRoom.h"
#include "server/game/match/SteppedTime.h"
#include "server/support/LogCapture.h"

namespace {

using namespace Tavo::Ludara::Server;
using Tavo::Ludara::Deck;

// Time that moves only when the test runs the next piece of waiting work.
class SteppedHost final : public MatchRoomHost {
public:
    void Send(int, const std::string&, const Tavo::Wire::Object&) override {}  // nobody but bots
    Clock::time_point Now() const override { return time_.Now(); }
    void After(std::chrono::milliseconds delay, std::function<void()> work) override {
        time_.After(delay, std::move(work));
    }
    bool RunNext() { return time_.RunNext(); }

private:
    MatchTest::SteppedTime time_;
};

// A bot whose messages are kept for the test to read afterwards.
class WatchedBot final : public SeatAgent {
public:
    WatchedBot(std::unique_ptr<SeatAgent> bot, std::vector<std::string>& seen) : bot_(std::move(bot)), seen_(seen) {}
    void See(const RefereeMessage& message, const MatchCard* card, MatchTime now) override {
        seen_.push_back(message.cmd + (message.cmd == "g" ? ":" + message.params.GetString("g").value_or("?") : ""));
        bot_->See(message, card, now);
    }
    std::optional<MatchTime> NextDue() const override { return bot_->NextDue(); }
    std::vector<PlayerRequest> Act(MatchTime now) override { return bot_->Act(now); }

private:
    std::unique_ptr<SeatAgent> bot_;
    std::vector<std::string>& seen_;
};

class BotMatchTest : public ::testing::Test {
protected:
    BotMatchTest() {
        std::vector<MatchTest::FolderDeck> decks;
        for (int deckId = 1; deckId <= 2; ++deckId) {
            Deck deck{deckId, "Baralho " + std::to_string(deckId), {}};
            for (int id = 1; id <= 12; ++id) {
                deck.cards.push_back(MatchTest::NumberedCard(deckId, id, 1 + id % 4, "Resposta " + std::to_string(id), 10));
            }
            decks.push_back({deck, deckId == 2});
        }
        MatchTest::WriteDecks(scratch_, decks);
    }

    struct Played {
        MatchResult result;
        // What the first bot was shown, in order.
        std::vector<std::string> seen;
        bool over = false;
    };

    Played Play(std::uint32_t seed) {
        Played played;
        SteppedHost host;
        DeckCards cards(scratch_.Path());
        MatchRoomSetup setup;
        setup.roomName = "R_1";
        for (int i = 0; i < 5; ++i) {
            MatchSeat seat{1000001 + i, 1 + i, "Robô" + std::to_string(i), "Photo00.jpg", i, 1 + 2 * i, 1, true};
            setup.seats.push_back(SeatedUser{seat, 10 + i});
        }
        setup.cards = cards.Current();
        setup.seed = seed;
        const SeatAgentFactory bots = Bot::Factory(BotPace{});
        setup.bots = [&](const MatchSeat& seat, std::uint32_t agentSeed) -> std::unique_ptr<SeatAgent> {
            if (seat.tavoId != 1000001) return bots(seat, agentSeed);
            return std::make_unique<WatchedBot>(bots(seat, agentSeed), played.seen);
        };
        setup.onOver = [&](const MatchResult& result) {
            played.result = result;
            played.over = true;
        };
        const auto room = std::make_shared<MatchRoom>(host, std::move(setup));
        room->Start();
        for (int steps = 0; !played.over && steps < 100000 && host.RunNext(); ++steps) {
        }
        return played;
    }

    ServerTest::LogCapture log_;
    TestSupport::ScratchFolder scratch_;
};

TEST_F(BotMatchTest, FiveBotsPlayAWholeMatchWithinTheRulesAndTheSameSeedPlaysItAgain) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        const Played played = Play(seed);
        ASSERT_TRUE(played.over) << "seed " << seed;
        const auto& seats = played.result.seats;
        EXPECT_EQ(std::count_if(seats.begin(), seats.end(), [](const SeatResult& s) { return s.winner; }), 1);
        EXPECT_EQ(std::max_element(seats.begin(), seats.end(), [](const SeatResult& a, const SeatResult& b) {
                      return a.points < b.points;
                  })->points, 3);
        EXPECT_GE(played.result.rounds, 3);
        EXPECT_EQ(std::count(played.seen.begin(), played.seen.end(), "g:[TIMEOUT]"), 0) << "every turn in time";
        EXPECT_EQ(played.seen.back(), "go");
        EXPECT_EQ(log_.LinesWith("ignored from"), 0u) << "every request of a bot fits the turn";

        const Played again = Play(seed);
        EXPECT_EQ(again.seen, played.seen);
        EXPECT_EQ(again.result.length, played.result.length);
    }
}

} // namespace
