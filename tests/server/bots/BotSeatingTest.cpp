// Bots seated in ranked rooms over the wire: the real server, lobby and account database, people
// who are the project's client object, and the lobby's time stepped by hand. The roster is a
// list here; the program's own keeps its bot accounts in the database.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "server/accounts/GameEconomy.h"
#include "server/game/bots/Bot.h"
#include "server/game/bots/BotSeating.h"
#include "server/game/lobby/LobbyFixture.h"
#include "server/game/match/DeckCards.h"
#include "server/game/match/DeckFolder.h"

namespace BotSeatingTest {
namespace {

using namespace LobbyTest;
using namespace std::chrono_literals;

class ListRoster final : public BotRoster {
public:
    // A careless roster hands out accounts whether busy or not.
    explicit ListRoster(int size, bool careless = false) : careless_(careless) {
        for (int i = 0; i < size; ++i) {
            accounts_.push_back(BotAccount{900 + i, "Robô" + std::to_string(i), "Photo0" + std::to_string(i) + ".jpg", 4, 2});
        }
    }
    // Goes through the list in order and may return fewer than asked. With accounts 900 to 903, a
    // count of 2 and 900 and 901 busy, it returns 902 and 903; a careless roster would return 900
    // and 901 again.
    std::vector<BotAccount> Take(int count, const std::set<std::int64_t>& busy) override {
        std::vector<BotAccount> taken;
        for (const BotAccount& account : accounts_) {
            if (static_cast<int>(taken.size()) < count && (careless_ || !busy.contains(account.accountId))) {
                taken.push_back(account);
            }
        }
        return taken;
    }

private:
    bool careless_;
    std::vector<BotAccount> accounts_;
};

// Built before the lobby, which keeps references to them.
struct SeatingParts {
    SeatingParts(std::chrono::milliseconds wait, int rosterSize, bool carelessRoster)
        : roster(rosterSize, carelessRoster), seating(wait, roster, clock) {}
    // The seating is built from the roster and the clock, so both must stay declared above it.
    SteppedTimer clock;
    ListRoster roster;
    BotSeating seating;
};

// Bases are built in the order listed and destroyed in reverse, so the clock, roster and seating
// exist before the lobby and outlive it. Swapping the two bases would hand the lobby a clock that
// is not built yet.
class BotSeatingCase : protected SeatingParts, public LobbyFixture {
protected:
    // The defaults give a 20 second wait and four bots, just enough to fill two rooms that hold
    // one person each.
    explicit BotSeatingCase(std::chrono::milliseconds wait = 20s, int rosterSize = 4, bool carelessRoster = false,
                            LobbyMatches matches = {})
        : SeatingParts(wait, rosterSize, carelessRoster), LobbyFixture({}, &clock, std::move(matches)) {
        server_->WithZone(kGameZoneName, [this](Zone&) { lobby_->SeatBotsWith(seating); });
    }

    // The reference stays good while other players join, since the fixture holds each player
    // through its own pointer.
    Player& Ranked(const std::string& name) {
        Player& player = Join(name);
        PlayRanked(player);
        return player;
    }
    // Moves the lobby's time in a single jump inside the zone, then settles, so a test can check
    // the players right after the call.
    void Pass(std::chrono::milliseconds time) {
        server_->WithZone(kGameZoneName, [&](Zone&) { clock.Advance(time); });
        Settle();
    }
    // Takes a settled step for each second instead of one long jump, so work that schedules its
    // next second from the last, such as a countdown, gets its turn in between.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) Pass(1s);
    }
    static std::vector<Tavo::Wire::User> BotsIn(const Tavo::Wire::Room& room) {
        std::vector<Tavo::Wire::User> bots;
        std::copy_if(room.users.begin(), room.users.end(), std::back_inserter(bots), BotSeating::IsBot);
        return bots;
    }
    // The player must be in a room and every bot in it must carry an account id; neither is
    // checked here.
    std::set<std::int64_t> BotAccountsIn(const Player& player) {
        std::set<std::int64_t> ids;
        for (const auto& bot : BotsIn(*player.Room())) ids.insert(*bot.vars.GetLong("id"));
        return ids;
    }
    // Counts people and bots together, so a bot left behind by its room shows up in the total.
    std::size_t ZoneUsers() {
        std::size_t count = 0;
        server_->WithZone(kGameZoneName, [&](Zone& zone) { count = zone.UserCount(); });
        return count;
    }
};

TEST_F(BotSeatingCase, AfterTheWaitBotsFillTheRoomLikePeopleAndTheMatchStartsWithoutThemPaying) {
    // The room takes three, so one person is joined by two bots and two people by one. Both passes
    // use the same lobby, which is why the names include the number of people and everyone
    // abandons the match at the end of a pass.
    for (const int people : {1, 2}) {
        std::vector<Player*> players;
        for (int i = 0; i < people; ++i) players.push_back(&Ranked("Pessoa" + std::to_string(people) + std::to_string(i)));
        // 19 seconds and then one more test both sides of the 20 second wait.
        Pass(19s);
        EXPECT_EQ(players[0]->Room()->users.size(), static_cast<std::size_t>(people)) << "not yet";
        Pass(1s);
        ASSERT_TRUE(PumpUntil([&] { return players[0]->Room()->users.size() == 3u; })) << people;
        const auto bots = BotsIn(*players[0]->Room());
        ASSERT_EQ(bots.size(), static_cast<std::size_t>(3 - people));
        std::set<int> colours;
        for (const auto& user : players[0]->Room()->users) colours.insert(*user.vars.GetInt("color"));
        EXPECT_EQ(colours.size(), 3u) << "a colour each";
        for (const auto& bot : bots) {
            // A bot's two ids must be as far apart as the economy's offset says, and the variables
            // below must be present, so that a client can show a bot as it shows a person.
            EXPECT_EQ(bot.vars.GetLong("idTavo"), *bot.vars.GetLong("id") + GameEconomy::kTavoIdOffset);
            for (const char* var : {"level", "patente", "coins"}) EXPECT_TRUE(bot.vars.GetInt(var)) << var;
            EXPECT_TRUE(bot.vars.GetString("avatar"));
        }
        // The first player sees the other two seats fill, whether people or bots take them.
        EXPECT_EQ(players[0]->Count(EventType::UserEnterRoom), 3 - 1);
        EXPECT_EQ(players[0]->Countdowns(), std::vector<int>{10}) << "the countdown follows";

        // Read before the countdown runs, so the difference afterwards is the match's cost alone.
        const std::int64_t before = BalanceInDatabase(*players[0]);
        Seconds(10);
        EXPECT_EQ(BalanceInDatabase(*players[0]), before - GameEconomy::kMatchCost) << "the match started";
        EXPECT_EQ(players[0]->Room()->users.size(), 3u) << "no bot left for its empty purse";
        EXPECT_EQ(log_.LinesWith("could not be taken"), 0u) << "nothing asked of a bot's purse";
        for (Player* player : players) player->Send("abandon");
        Settle();
    }
}

TEST_F(BotSeatingCase, ARoomThatPeopleFillMeanwhileGetsNoBots) {
    Player& first = Ranked("Ana");
    Pass(10s);
    Ranked("Bia");
    Ranked("Caio");
    // Together with the first ten seconds this reaches Ana's full wait, the moment bots would have
    // come had the room not filled up.
    Pass(10s);
    EXPECT_TRUE(BotsIn(*first.Room()).empty());
    EXPECT_EQ(first.Room()->users.size(), 3u);
}

TEST_F(BotSeatingCase, BotsAreNeverInTwoRoomsAndTheLastPersonLeavingTakesThemAlong) {
    Player& ana = Ranked("Ana");
    Pass(20s);
    // The two bots here stay busy in a running match, so the next room has to be filled from the
    // rest of the roster.
    Seconds(10);  // R_1 starts with two bots
    const std::set<std::int64_t> first = BotAccountsIn(ana);
    ASSERT_EQ(first.size(), 2u);

    Player& bia = Ranked("Bia");
    EXPECT_NE(bia.Room()->name, ana.Room()->name);
    Pass(20s);
    const std::set<std::int64_t> second = BotAccountsIn(bia);
    ASSERT_EQ(second.size(), 2u) << "the roster's other two";
    for (const std::int64_t id : second) EXPECT_FALSE(first.contains(id)) << id;

    bia.Send("exitRoom");
    ASSERT_TRUE(PumpUntil([&] { return bia.Room() == nullptr; }));
    // Two people and two bots remain; had the bots of Bia's room stayed, the count would be six.
    EXPECT_EQ(ZoneUsers(), 2u + 2u) << "Ana, Bia and R_1's bots: R_2's went with their room";
    Player& caio = Ranked("Caio");
    Pass(20s);
    // Ana's two bots are still busy, so the roster's first free accounts are again the two that
    // left with Bia's room.
    EXPECT_EQ(BotAccountsIn(caio), second) << "free again";
}

TEST_F(BotSeatingCase, NoOneLogsInAsABotThatIsPlaying) {
    Player& ana = Ranked("Ana");
    Pass(20s);
    ASSERT_EQ(BotsIn(*ana.Room()).size(), 2u);
    // An account of the same name with a valid token, as if one was ever issued for a bot.
    const SignUpResult created = accounts_->AddAccount("Robô0", "robo@example.com", "segredo1", true);
    ASSERT_TRUE(created.created) << created.message;
    auto impostor = std::make_unique<Player>();
    Player& raw = *impostor;
    raw.client = std::make_unique<Tavo::Net::GameClient>();
    raw.client->AddEventListener(EventType::LoginError, [&raw](const GameEvent& event) { raw.events.push_back(event); });
    // The fixture takes ownership before the connection opens; only the pointer moves, so raw and
    // the listener's reference to it stay good.
    players_.push_back(std::move(impostor));
    raw.client->Connect("127.0.0.1", server_->Port());
    ASSERT_TRUE(PumpUntil([&] { return raw.client->IsConnected(); }));
    raw.client->Login("Robô0", "", kGameZoneName,
                      Tavo::Wire::Object{{"Token", accounts_->Login("Robô0", "segredo1").token}});
    EXPECT_TRUE(PumpUntil([&] { return raw.Count(EventType::LoginError) == 1; }));
    EXPECT_EQ(BotsIn(*ana.Room()).size(), 2u) << "the bot plays on";
}

class CarelessRosterCase : public BotSeatingCase {
protected:
    // Both of the two bots end up in Ana's room, and the careless roster offers the same two again
    // for Bia's.
    CarelessRosterCase() : BotSeatingCase(20s, 2, true) {}
};

TEST_F(CarelessRosterCase, ABotAlreadySeatedIsNotSeatedAgainWhateverTheRosterHandsOut) {
    Player& ana = Ranked("Ana");
    Pass(20s);
    Seconds(10);
    ASSERT_EQ(BotsIn(*ana.Room()).size(), 2u);
    Player& bia = Ranked("Bia");
    Pass(20s);
    EXPECT_EQ(bia.Room()->users.size(), 1u) << "both of the roster's bots play in Ana's room";
    // Ana, her two bots and Bia; a bot seated twice or a leftover user would raise this.
    EXPECT_EQ(ZoneUsers(), 4u);
}

// Built before the lobby, which deals their cards.
struct DeckParts {
    DeckParts() {
        Tavo::Ludara::Deck deck{1, "Astros", {}};
        // The category number runs through 1 to 4 with the card id: card 1 gets 2, card 3 gets 4
        // and card 4 gets 1.
        for (int id = 1; id <= 12; ++id) deck.cards.push_back(MatchTest::NumberedCard(1, id, 1 + id % 4, "Lua", 8));
        MatchTest::WriteDecks(decks, {MatchTest::FolderDeck{deck, false}});
    }
    // The folder must be declared before the cards, which take its path when they are built.
    TestSupport::ScratchFolder decks;
    DeckCards cards{decks.Path()};
};

// A person who lets every turn of its own run out, so the bots do all the playing.
class BotsPlayCase : protected DeckParts, public BotSeatingCase {
protected:
    BotsPlayCase() : BotSeatingCase(20s, 4, false, Matches()) {}

    // The turns last one second and the pauses 50 ms, with the bots' own pace cut to a hundredth
    // to fit. The card source reads from this object, so the decks must outlive the lobby, which
    // the order of the bases ensures.
    LobbyMatches Matches() {
        LobbyMatches matches;
        matches.referee.turnSeconds = 1;
        matches.referee.roundStartDelay = 50ms;
        matches.referee.turnPause = 50ms;
        matches.referee.rightAnswerPause = 50ms;
        matches.cards = [this] { return cards.Current(); };
        matches.bots = Bot::Factory(BotPace{}.Scaled(0.01));
        return matches;
    }
    // Returns the parameters of every reply with this command, in order of arrival. A reply
    // without any gives an empty object, so the number of results is still the number of replies.
    static std::vector<Tavo::Wire::Object> Received(const Player& player, const std::string& cmd) {
        std::vector<Tavo::Wire::Object> found;
        for (const GameEvent& event : player.events) {
            if (event.type == EventType::ExtensionResponse && event.params.GetString("cmd") == cmd) {
                found.push_back(event.params.GetObject("params").value_or(Tavo::Wire::Object{}));
            }
        }
        return found;
    }
};

// How the turns that Ana saw ended: her own turns (not counting one given back after an
// out-of-turn guess), the time-outs in them, and the bots' time-outs in turns not given back.
struct TurnEnds {
    int anaTurns = 0;
    int anaTimeouts = 0;
    int botTimeouts = 0;
};

// Walks through Ana's messages in order, tracking whose turn it is and whether it was given back.
// For example, a turn of Ana's, then "ag", then "nt" for Ana again and a time-out count as one
// turn and one time-out, because the second "nt" does not start a new turn.
TurnEnds TurnEndsOf(const Player& ana, int anaId) {
    TurnEnds ends;
    int current = -1;
    bool interrupted = false;
    bool resumed = false;
    for (const GameEvent& event : ana.events) {
        if (event.type != EventType::ExtensionResponse) continue;
        const std::string cmd = event.params.GetString("cmd").value_or("");
        const Tavo::Wire::Object params = event.params.GetObject("params").value_or(Tavo::Wire::Object{});
        if (cmd == "ag") {
            interrupted = true;
        } else if (cmd == "nr") {
            // A new round after an out-of-turn guess means the next turn is a fresh one, not one
            // given back.
            interrupted = false;
        } else if (cmd == "nt") {
            current = params.GetInt("np").value_or(-1);
            // Reading the flag also clears it, so only the first "nt" after an "ag" counts as
            // given back.
            resumed = std::exchange(interrupted, false);
            if (current == anaId && !resumed) ++ends.anaTurns;
        } else if (cmd == "g" && params.GetString("g") == "[TIMEOUT]") {
            // Ana's time-outs count even in a turn given back, since that turn was counted when it
            // first began; a bot's count only in fresh turns.
            if (current == anaId) ++ends.anaTimeouts;
            else if (!resumed) ++ends.botTimeouts;
        }
    }
    return ends;
}

TEST_F(BotsPlayCase, APersonAndTwoBotsPlayTheRankedMatchToItsEnd) {
    Player& ana = Ranked("Ana");
    Pass(20s);
    Seconds(10);
    ASSERT_EQ(Received(ana, "gameStart").size(), 1u);
    EXPECT_EQ(Received(ana, "gameStart").front().GetIntArray("po")->size(), 3u);
    // At most 4000 steps of 50 ms, or 200 seconds of the lobby's time, so a match that never ends
    // fails the next check instead of hanging.
    for (int step = 0; step < 4000 && Received(ana, "go").empty(); ++step) Pass(50ms);
    ASSERT_EQ(Received(ana, "go").size(), 1u) << "the match ends";

    std::map<int, int> scores;
    for (const auto& score : Received(ana, "go").front().GetObjectArray("scores").value_or(std::vector<Tavo::Wire::Object>{})) {
        scores[*score.GetInt("id")] = *score.GetInt("pts");
    }
    const int anaId = static_cast<int>(ana.Var("idTavo"));
    // Ana never sends a guess, so any points of hers would be an error in scoring.
    EXPECT_EQ(scores.at(anaId), 0);
    EXPECT_EQ(std::max_element(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->second, 3)
        << "a bot reached the match's points";
    const TurnEnds ends = TurnEndsOf(ana, anaId);
    EXPECT_EQ(ends.anaTimeouts, ends.anaTurns) << "every turn of Ana's ran out";
    // A turn given back after an out-of-turn guess keeps only the time it had left, which may be
    // less than a bot's shortest pause; every other turn of a bot ends before its clock.
    EXPECT_EQ(ends.botTimeouts, 0) << "no bot let a whole turn of its own run out";
    const std::vector<Tavo::Wire::Object> guesses = Received(ana, "g");
    const std::vector<Tavo::Wire::Object> turns = Received(ana, "nt");
    // Every "g" counts here, Ana's time-outs included, so this asks only that more than half of
    // the turns shown ended in one.
    EXPECT_GT(guesses.size(), turns.size() / 2) << "the bots' turns ended in guesses and passes";
    EXPECT_FALSE(Received(ana, "ty").empty()) << "Ana saw the bots typing";
}

class NoBotsCase : public BotSeatingCase {
protected:
    NoBotsCase() : BotSeatingCase(0s) {}
};

// The jump is thirty times the usual wait, so a zero taken to mean "at once" or replaced by the
// default would both show.
TEST_F(NoBotsCase, AWaitOfZeroNeverSeatsBots) {
    Player& ana = Ranked("Ana");
    Pass(600s);
    EXPECT_EQ(ana.Room()->users.size(), 1u);
    EXPECT_EQ(ZoneUsers(), 1u);
}

} // namespace
} // namespace BotSeatingTest
