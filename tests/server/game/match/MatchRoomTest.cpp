// The match room between a real referee and a host stepped by hand: who receives each message,
// whose seat a request speaks for, how a bot seat is played through its agent, and the wakes
// that carry the match from its start to "go".
#include <gtest/gtest.h>

#include <set>

#include "server/game/match/DeckCards.h"
#include "server/game/match/MatchRoom.h"
#include "server/game/match/SteppedTime.h"
#include "server/support/LogCapture.h"

namespace Tavo::Ludara::Server {
namespace {

using namespace std::chrono_literals;

// Plays matches in a MatchRoom with no network and no real waiting. The room sends through
// SteppedHost, which records each message, and hands it its delayed work, which moves on as a test
// advances the time. The bot's seat is fed by KnowingAgent: See takes in the messages and sets a
// due time, and Act returns the request for it. Tests call Open first, step the time until a
// condition holds, act as a user, and then read the recorded messages, the agent's list, the log
// and the latency count.
constexpr int kBot = 103;

class SteppedHost final : public MatchRoomHost {
public:
    // One entry for each user addressed, so a message to both people is recorded twice.
    struct Sent {
        int userId = 0;
        std::string cmd;
        Wire::Object params;
    };

    void Send(int userId, const std::string& cmd, const Wire::Object& params) override {
        sent.push_back(Sent{userId, cmd, params});
    }
    Clock::time_point Now() const override { return time.Now(); }
    // Delayed work shares the clock that Now reads, so the room's wakes and its idea of the time
    // cannot drift apart.
    void After(std::chrono::milliseconds delay, std::function<void()> work) override {
        time.After(delay, std::move(work));
    }

    MatchTest::SteppedTime time;
    std::vector<Sent> sent;
};

// A bot of our own making: on its turn, once the clock runs, it opens the first closed hint and
// then guesses the card's answer, each a moment later. Its requests claim another seat's number,
// which the room must not believe.
class KnowingAgent final : public SeatAgent {
public:
    explicit KnowingAgent(int tavoId) : tavoId_(tavoId) {}

    // Moves the bot through its turn: "nt" for its seat sets step 0, a running clock makes it due
    // 100 ms later, Act asks for a hint and sets step 1, the "h" that comes back makes it due
    // again, and Act guesses and sets step 2. Messages in other players' turns leave no due time.
    void See(const RefereeMessage& message, const MatchCard* card, MatchTime now) override {
        seen.push_back(message.cmd);
        // Some messages come without a card; the answer from the last one shown is kept.
        if (card != nullptr) answer = card->answers.front();
        if (message.cmd == "nr") open_.clear();
        if (message.cmd == "nt") {
            myTurn_ = message.params.GetInt("np") == tavoId_;
            step_ = 0;
        }
        // The `!due_` check keeps a further "cdu" from pushing back a move that is already
        // planned.
        if (message.cmd == "cdu" && myTurn_ && step_ == 0 && message.params.GetInt("cd").value_or(0) > 0 && !due_) {
            due_ = now + 100ms;
        }
        if (message.cmd == "h") {
            open_.insert(*message.params.GetInt("id"));
            // Only the hint asked for in step 1 leads to a guess; one that arrives after the
            // guess, in step 2, plans nothing.
            if (myTurn_ && step_ == 1) due_ = now + 100ms;
        }
    }
    std::optional<MatchTime> NextDue() const override { return due_; }
    std::vector<PlayerRequest> Act(MatchTime) override {
        // Cleared first, otherwise NextDue would keep returning a time that has passed. The next
        // move becomes due only through See.
        due_.reset();
        if (step_ == 0) {
            step_ = 1;
            int hint = 0;
            while (open_.contains(hint)) ++hint;
            return {PlayerRequest{999, "h", Wire::Object{{"h", hint}}}};
        }
        step_ = 2;
        return {PlayerRequest{999, "g", Wire::Object{{"g", answer}}}};
    }

    std::vector<std::string> seen;
    std::string answer;

private:
    int tavoId_;
    bool myTurn_ = false;
    // Starts at 2, the step with nothing left to do, so the agent stays still until its first
    // "nt".
    int step_ = 2;
    std::set<int> open_;
    std::optional<MatchTime> due_;
};

MatchSeat Seat(int tavoId, bool bot = false) {
    MatchSeat seat;
    seat.tavoId = tavoId;
    // Seat, account and user numbers differ for each player, as in 101, 1010 and 11, so using one
    // in place of another shows up in a test.
    seat.accountId = tavoId * 10;
    seat.name = "Jogador" + std::to_string(tavoId);
    seat.bot = bot;
    return seat;
}

class MatchRoomTest : public ::testing::Test {
protected:
    // Two people (users 11 and 12 in seats 101 and 102) and a bot (user 13 in seat 103).
    void Open(int maxPoints) {
        std::vector<MatchCard> cards;
        for (int id = 1; id <= 6; ++id) {
            // All six cards share one category and one answer, so the tests do not depend on which
            // card is drawn.
            cards.push_back(MatchCard{1, id, CategoryType::Place, false, {"RECIFE"}, {"H1", "H2", "H3", "H4"}});
        }
        MatchRoomSetup setup;
        setup.options.maxPoints = maxPoints;
        setup.options.turnSeconds = 3;
        setup.options.roundStartDelay = 500ms;
        setup.options.turnPause = 200ms;
        setup.options.rightAnswerPause = 300ms;
        // Longer than the two seconds a test lets pass while a seat is away, so that seat can
        // still come back.
        setup.options.reconnectWindow = 10s;
        setup.roomName = "R_7";
        setup.seats = {SeatedUser{Seat(101), 11}, SeatedUser{Seat(102), 12}, SeatedUser{Seat(kBot, true), 13}};
        setup.cards = std::make_shared<DeckCardTable>(std::move(cards));
        setup.seed = 11;
        setup.bots = [this](const MatchSeat& seat, std::uint32_t) {
            auto made = std::make_unique<KnowingAgent>(seat.tavoId);
            // The room owns the agent; this plain pointer is for looking at it and is valid only
            // while the room keeps it.
            agent_ = made.get();
            return made;
        };
        setup.latency = &latency_;
        setup.onOver = [this](const MatchResult& result) { results_.push_back(result); };
        room_ = std::make_shared<MatchRoom>(host_, std::move(setup));
        room_->Start();
    }

    int SentTo(int userId, const std::string& cmd) const {
        return static_cast<int>(std::count_if(host_.sent.begin(), host_.sent.end(), [&](const SteppedHost::Sent& sent) {
            return sent.userId == userId && sent.cmd == cmd;
        }));
    }
    int Seen(const std::string& cmd) const { return static_cast<int>(std::count(agent_->seen.begin(), agent_->seen.end(), cmd)); }
    // Finds the newest message of that name to any user, or null if there was none. The pointer
    // leads into `sent`, so it must not be used after another message is recorded.
    const SteppedHost::Sent* Last(const std::string& cmd) const {
        for (auto sent = host_.sent.rbegin(); sent != host_.sent.rend(); ++sent) {
            if (sent->cmd == cmd) return &*sent;
        }
        return nullptr;
    }
    // The seat whose turn it is, from the last "nt" the people were sent.
    int Current() const { return *Last("nt")->params.GetInt("np"); }
    // Time goes on in steps of a tenth of a second until `done` holds (at most a minute).
    bool StepUntil(const std::function<bool()>& done) {
        // The condition is tested before each step, so a state that already holds is seen without
        // moving the time.
        for (int step = 0; step < 600 && !done(); ++step) host_.time.Advance(100ms);
        return done();
    }
    // A "cdu" without a "cd" value counts as a clock that is not running, because an empty
    // optional is not greater than 0.
    bool ClockRuns() const { return Last("cdu") != nullptr && Last("cdu")->params.GetInt("cd") > 0; }

    ServerTest::LogCapture log_;
    SteppedHost host_;
    KnowingAgent* agent_ = nullptr;
    MatchLatency latency_;
    std::vector<MatchResult> results_;
    // Declared last, so the fixture lets go of the room before the host and the latency record it
    // was given are destroyed.
    std::shared_ptr<MatchRoom> room_;
};

TEST_F(MatchRoomTest, EveryMessageReachesThePeopleItAddressesAndTheBotsAgentInsteadOfItsUser) {
    Open(3);
    EXPECT_EQ(SentTo(11, "gameStart"), 1);
    EXPECT_EQ(SentTo(12, "gameStart"), 1);
    EXPECT_EQ(SentTo(13, "gameStart"), 0) << "a bot's user is sent nothing";
    EXPECT_EQ(Seen("gameStart"), 1);
    const std::vector<int> order = *Last("gameStart")->params.GetIntArray("po");
    // Compared as sets, because the order of play is not fixed by the order of the seats.
    EXPECT_EQ(std::set<int>(order.begin(), order.end()), (std::set<int>{101, 102, kBot}));

    ASSERT_TRUE(StepUntil([&] { return Last("nt") != nullptr; })) << "the room wakes itself for the first turn";
    EXPECT_EQ(SentTo(11, "nt"), 1);
    EXPECT_EQ(SentTo(12, "nt"), 1);
    EXPECT_EQ(Seen("nt"), 1);
    EXPECT_EQ(Seen("nr"), 1);
    EXPECT_FALSE(agent_->answer.empty()) << "the agent is shown the card";
}

TEST_F(MatchRoomTest, ARequestSpeaksForTheSendersSeatAndOneFromNoSeatIsIgnored) {
    Open(3);
    ASSERT_TRUE(StepUntil([&] { return Last("nt") != nullptr && Current() != kBot && ClockRuns(); }));
    // Users 11 and 12 hold seats 101 and 102, so the seat in turn tells which user may act and
    // which is out of turn.
    const int turnUser = Current() == 101 ? 11 : 12;
    const int otherUser = turnUser == 11 ? 12 : 11;

    room_->Request(otherUser, "h", Wire::Object{{"h", 0}});
    room_->Request(13, "h", Wire::Object{{"h", 0}});
    room_->Request(99, "h", Wire::Object{{"h", 0}});
    EXPECT_EQ(SentTo(11, "h"), 0) << "out of turn, a bot's user, and a user of no seat";
    EXPECT_TRUE(log_.Saw("[MatchRoom R_7] ignored \"h\" of user 99: it holds no seat of the match"));
    EXPECT_TRUE(log_.Saw("[MatchRoom R_7] ignored \"h\" of user 13"));

    room_->Request(turnUser, "h", Wire::Object{{"h", 0}});
    EXPECT_EQ(SentTo(11, "h"), 1);
    EXPECT_EQ(SentTo(12, "h"), 1);
    EXPECT_EQ(Seen("h"), 1);
    EXPECT_EQ(Last("h")->params.GetString("txt"), "H1");
    // The two are the out-of-turn request, which the referee turned down, and the accepted one.
    // Those of users 13 and 99 were stopped in the room and are not counted.
    EXPECT_EQ(latency_.Count(), 2u) << "every request that reached the referee was timed";
}

TEST_F(MatchRoomTest, TheBotPlaysThroughItsAgentAsItsOwnSeatAndTheEndIsReportedOnce) {
    Open(1);
    // The people pass their turns; the bot, which knows the card, wins.
    ASSERT_TRUE(StepUntil([&] {
        if (Last("go") != nullptr) return true;
        // A person acts only while no hint has been opened in the match; after that the people's
        // turns are left to run out. "go" is tested first, so nothing is requested once the match
        // is over.
        if (Last("nt") != nullptr && Current() != kBot && ClockRuns() && Last("h") == nullptr) {
            room_->Request(Current() == 101 ? 11 : 12, "h", Wire::Object{{"h", 0}});
            room_->Request(Current() == 101 ? 11 : 12, "g", Wire::Object{{"g", ""}});
        }
        return false;
    }));
    const SteppedHost::Sent* right = nullptr;
    for (const SteppedHost::Sent& sent : host_.sent) {
        if (sent.cmd == "g" && sent.params.GetBool("c") == true) right = &sent;
    }
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->params.GetString("g"), "RECIFE");
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_EQ(results_.front().roomName, "R_7");
    // Holds in both directions: the bot's seat must be a winner and each other seat must not.
    for (const SeatResult& seat : results_.front().seats) EXPECT_EQ(seat.winner, seat.tavoId == kBot) << seat.tavoId;
    EXPECT_EQ(Seen("go"), 1);
    EXPECT_GE(latency_.Count(), 2u) << "the bot's requests are timed from when they fell due";

    // Lets work that is still waiting run, which would show a second report if there were one.
    host_.time.Advance(5s);
    EXPECT_EQ(results_.size(), 1u);
    EXPECT_TRUE(room_->Over());
}

TEST_F(MatchRoomTest, ASeatThatDropsGetsNothingUntilItIsBackAsItsNewUserAndOnlyItGetsItsState) {
    Open(3);
    ASSERT_TRUE(StepUntil([&] { return Last("nt") != nullptr; }));
    room_->Lost(101);
    EXPECT_EQ(SentTo(12, "ud"), 1);
    EXPECT_EQ(Seen("ud"), 1);
    // Counted after the drop, since user 11 rightly received these messages until then. Two
    // seconds of a running match then give the room time to send more.
    const int before = SentTo(11, "cdu") + SentTo(11, "nt");
    host_.time.Advance(2s);
    EXPECT_EQ(SentTo(11, "cdu") + SentTo(11, "nt"), before) << "a dropped seat is sent nothing";
    // The seat no longer answers to its old user, even though it is still held for a return.
    room_->Request(11, "h", Wire::Object{{"h", 0}});
    EXPECT_TRUE(log_.Saw("ignored \"h\" of user 11"));

    // The seat number stays 101 while the user changes from 11 to 21, so later messages must go to
    // the new number.
    room_->Back(101, 21);
    EXPECT_EQ(SentTo(21, "selfReconnect"), 1) << "its state to its new user";
    EXPECT_EQ(SentTo(12, "selfReconnect"), 0);
    EXPECT_EQ(Seen("selfReconnect"), 0) << "the agent sees only what its seat is sent";
    EXPECT_EQ(SentTo(12, "otherReconnect"), 1);
    EXPECT_EQ(Seen("otherReconnect"), 1);
    EXPECT_EQ(SentTo(11, "otherReconnect") + SentTo(11, "selfReconnect"), 0);

    room_->Abandoned(102);
    // Taken after the call, so only what is sent from here on is checked for user 12.
    const std::size_t sent = host_.sent.size();
    host_.time.Advance(2s);
    for (std::size_t i = sent; i < host_.sent.size(); ++i) EXPECT_NE(host_.sent[i].userId, 12) << host_.sent[i].cmd;
}

} // namespace
} // namespace Tavo::Ludara::Server
