// The game zone's lobby over the wire: several players, each the project's client object logged
// in with a real session token, against the server with its real lobby and account database;
// the countdown is stepped by hand, one call a second.
#include <gtest/gtest.h>

#include <set>

#include "net/wire/Value.h"
#include "server/accounts/GameEconomy.h"
#include "server/game/lobby/LobbyFixture.h"

namespace LobbyTest {
namespace {

using Tavo::Wire::Object;

constexpr std::int64_t kCost = GameEconomy::kMatchCost;

// Counts down and includes both ends: Range(10, 7) gives 10, 9, 8, 7. It is empty when `from` is
// below `to`.
std::vector<int> Range(int from, int to) {
    std::vector<int> values;
    for (int v = from; v >= to; --v) values.push_back(v);
    return values;
}

// Helpers that bring players into rooms one at a time, so that the order of arrival, and with it
// the room and colour each one gets, is the same on every run.
class LobbyTestCase : public LobbyFixture {
protected:
    explicit LobbyTestCase(LobbyOptions options = {}, LobbyTimer* timer = nullptr) : LobbyFixture(options, timer) {}

    // `count` players asking for ranked play one after the other.
    std::vector<Player*> Ranked(int count) {
        std::vector<Player*> players;
        for (int i = 0; i < count; ++i) {
            // Numbered by all the fixture's players, not by this call's, so repeated calls never
            // reuse a name: after Ranked(2) the next one is "Jogador3", and after a single "Dona"
            // it is "Jogador2".
            players.push_back(&Join("Jogador" + std::to_string(players_.size() + 1)));
            PlayRanked(*players.back());
        }
        return players;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) Step();
    }

    // Only for an owner who can pay and is in no room yet; a refused request would leave the wait
    // to run out.
    Player& CreatePrivate(const std::string& name) {
        Player& owner = Join(name);
        owner.Send("createPrivate");
        EXPECT_TRUE(PumpUntil([&] { return owner.Room() != nullptr; }));
        return owner;
    }

    void JoinPrivate(Player& player, const std::string& room) {
        player.Send("joinPrivate", Object{{"r", room}});
        // Settles instead of waiting for a join, because several cases expect none; the caller
        // looks at Room() to learn the outcome.
        Settle();
    }
};

TEST_F(LobbyTestCase, RankedPlayFillsTheFullestRoomWithFreeColoursAndCountsDownFromTheThirdPlayer) {
    std::vector<Player*> players = Ranked(2);
    EXPECT_TRUE(players[1]->Countdowns().empty()) << "two players do not count";
    // Ranked returns only the players it has just added, so they are appended to the first two.
    for (Player* more : Ranked(2)) players.push_back(more);
    std::set<int> roomIds;
    std::set<std::int64_t> colours;
    for (Player* player : players) {
        ASSERT_NE(player->Room(), nullptr) << player->name;
        EXPECT_EQ(player->Room()->name, "R_1");
        roomIds.insert(player->Room()->id);
        colours.insert(player->Var("color"));
    }
    EXPECT_EQ(roomIds.size(), 1u) << "one room for all four";
    // Four distinct values from 0 to 3 show that nobody shares a colour and that the lowest ones
    // are given out first.
    EXPECT_EQ(colours, (std::set<std::int64_t>{0, 1, 2, 3}));
    EXPECT_EQ(players[0]->Room()->users.size(), 4u);

    EXPECT_EQ(players[0]->Countdowns(), std::vector<int>{10}) << "the third player starts the count";
    // The first player still has a single 10 after the fourth joined, so the current value went to
    // the newcomer alone.
    EXPECT_EQ(players[3]->Countdowns(), std::vector<int>{10}) << "a late comer gets the current value";

    Steps(3);
    EXPECT_EQ(players[3]->Countdowns(), Range(10, 7));
    EXPECT_EQ(players[0]->Countdowns(), Range(10, 7));
}

TEST_F(LobbyTestCase, TheFullestOpenRoomIsFilledBeforeANewerOne) {
    // Five players fill R_1. No step is taken in this case, so its count stands still and the room
    // stays open for the seat freed below.
    const std::vector<Player*> first = Ranked(5);
    Player& second = *Ranked(1).front();
    EXPECT_EQ(second.Room()->name, "R_2") << "R_1 is full";
    first[4]->Send("exitRoom");
    ASSERT_TRUE(PumpUntil([&] { return first[4]->Room() == nullptr; }));
    // R_1 holds four and R_2 one, so the newcomer goes to R_1 and fills it again; that leaves R_2
    // as the only choice for the next player.
    EXPECT_EQ(Ranked(1).front()->Room()->name, "R_1") << "four beats one";
    EXPECT_EQ(Ranked(1).front()->Room()->name, "R_2") << "then the only open one";
}

TEST_F(LobbyTestCase, AFullRoomCountsFromFiveAndTheMatchCostIsTakenAtZero) {
    std::vector<Player*> players = Ranked(4);
    // One tick takes the count from 10 to 9, so the jump to five caused by the fifth player shows
    // up as 10, 9, 5.
    Step();
    Player& fifth = *Ranked(1).front();
    EXPECT_EQ(fifth.Countdowns(), std::vector<int>{5}) << "full: straight down to five";
    EXPECT_EQ(players[0]->Countdowns(), (std::vector<int>{10, 9, 5}));
    players.push_back(&fifth);
    // One balance serves for all five, since each account is new and starts with the same coins.
    const std::int64_t before = BalanceInDatabase(fifth);

    // Four ticks lead from 5 to 1, the last value before the charge; the next one reaches zero.
    Steps(4);
    for (Player* player : players) EXPECT_EQ(BalanceInDatabase(*player), before) << "not before zero";
    Step();
    for (Player* player : players) {
        EXPECT_EQ(player->Countdowns().back(), 0);
        EXPECT_EQ(BalanceInDatabase(*player), before - kCost) << player->name;
        // Pumped for, because the client learns its new balance from a variable update and not
        // from the database read above.
        EXPECT_TRUE(PumpUntil([&] { return player->Var("coins") == before - kCost; })) << "the variable follows";
    }
    Steps(3);
    EXPECT_EQ(players[0]->Countdowns().back(), 0) << "a started room stays at zero";
    EXPECT_EQ(players[0]->Countdowns(), (std::vector<int>{10, 9, 5, 4, 3, 2, 1, 0}));

    Player& late = *Ranked(1).front();
    EXPECT_EQ(late.Room()->name, "R_2") << "a started room takes nobody";
}

TEST_F(LobbyTestCase, BelowThreePlayersTheCountdownSendsMinusOneAndStops) {
    const std::vector<Player*> players = Ranked(3);
    Steps(2);
    players[2]->Send("exitRoom");
    // Either sign ends the wait; the Settle that follows brings in the other one.
    ASSERT_TRUE(PumpUntil([&] { return players[2]->Room() == nullptr || players[0]->Countdowns().back() == -1; }));
    Settle();
    EXPECT_EQ(players[0]->Countdowns(), (std::vector<int>{10, 9, 8, -1}));
    // A tick scheduled before the player left may still be pending. If it were honoured, a value
    // would follow the -1 here.
    Steps(3);
    EXPECT_EQ(players[1]->Countdowns(), (std::vector<int>{10, 9, 8, -1})) << "the old count's ticks are dropped";

    Player& back = *Ranked(1).front();
    EXPECT_EQ(back.Room()->name, "R_1");
    EXPECT_EQ(players[0]->Countdowns().back(), 10) << "a new third player counts again from the top";
    // The newcomer's account has never been charged, so an equal balance shows that the first
    // player was not charged either.
    EXPECT_EQ(BalanceInDatabase(*players[0]), BalanceInDatabase(back) ) << "nobody paid";
}

TEST_F(LobbyTestCase, AClosedConnectionLeavesTheRoomAndStopsTheCount) {
    const std::vector<Player*> players = Ranked(3);
    players[1]->client->Disconnect();
    // The empty check comes first because back() on an empty vector is undefined.
    ASSERT_TRUE(PumpUntil([&] { return !players[0]->Countdowns().empty() && players[0]->Countdowns().back() == -1; }));
    EXPECT_EQ(players[0]->Room()->users.size(), 2u);
}

TEST_F(LobbyTestCase, ABalanceBelowTheCostIsRefusedAndTheUserStaysInTheLobby) {
    Player& poor = Join("Pobre");
    // One coin short, the closest balance that must still be refused; the second player below has
    // exactly the cost.
    Drain(poor, kCost - 1);
    PlayRanked(poor);
    EXPECT_EQ(poor.Responses("errorJoinRoom"), 1);
    EXPECT_EQ(poor.Room(), nullptr);
    // Sent directly and not through CreatePrivate, which waits for a room that must not come.
    poor.Send("createPrivate");
    Settle();
    EXPECT_EQ(poor.Responses("errorJoinRoom"), 2);
    EXPECT_EQ(poor.Room(), nullptr);
    EXPECT_EQ(BalanceInDatabase(poor), kCost - 1);

    Player& exact = Join("Justo");
    Drain(exact, kCost);
    PlayRanked(exact);
    EXPECT_NE(exact.Room(), nullptr) << "exactly the cost is enough";
}

TEST_F(LobbyTestCase, WhoCannotPayAtTheStartLeavesAndTheOthersPlay) {
    const std::vector<Player*> players = Ranked(4);
    const std::int64_t before = BalanceInDatabase(*players[0]);
    // Drained only after joining: the balance check at the door has passed, so the shortage is
    // first met when the count reaches zero.
    Drain(*players[3], 1);  // spent elsewhere while waiting
    Steps(10);
    EXPECT_EQ(players[3]->Responses("errorJoinRoom"), 1);
    EXPECT_EQ(players[3]->Room(), nullptr);
    EXPECT_EQ(BalanceInDatabase(*players[3]), 1) << "not charged";
    // Three of the four remain, still enough for a match, and they pay as usual.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BalanceInDatabase(*players[i]), before - kCost);
}

TEST_F(LobbyTestCase, APrivateRoomIsTheOwnersToStartWithThreeUsersAndClosedOnceStarted) {
    Player& owner = CreatePrivate("Dona");
    ASSERT_EQ(owner.Room()->name, "P_1");
    EXPECT_EQ(owner.Room()->vars.GetLong("owner"), owner.Var("idTavo"));
    EXPECT_EQ(owner.Var("color"), 0);
    Player& guest = Join("Convidado");
    JoinPrivate(guest, "P_1");
    ASSERT_NE(guest.Room(), nullptr);
    EXPECT_EQ(guest.Var("color"), 1);
    const std::int64_t before = BalanceInDatabase(owner);

    // The owner asks with only two users in the room, so the number of users is the one thing that
    // stops the start.
    owner.Send("start", {}, true);
    Settle();
    EXPECT_EQ(BalanceInDatabase(owner), before) << "two users do not start";
    Player& third = Join("Terceiro");
    JoinPrivate(third, "P_1");
    // Now there are three users, so the refusal can only come from who is asking.
    guest.Send("start", {}, true);
    Settle();
    EXPECT_EQ(BalanceInDatabase(guest), before) << "only the owner starts";
    EXPECT_TRUE(log_.Saw("[Lobby] ignored \"start\" of \"Convidado\": not the owner"));

    owner.Send("start", {}, true);
    Settle();
    // No step is taken in this case: the owner's start charges everybody at once, without a
    // countdown.
    for (Player* player : {&owner, &guest, &third}) EXPECT_EQ(BalanceInDatabase(*player), before - kCost);
    Player& late = Join("Atrasado");
    JoinPrivate(late, "P_1");
    EXPECT_EQ(late.Room(), nullptr) << "a started room takes nobody";
    owner.Send("kick", Object{{"p", guest.Var("idTavo")}}, true);
    Settle();
    EXPECT_EQ(guest.Count(EventType::UserExitRoom), 0) << "no kick in a running match";
}

TEST_F(LobbyTestCase, APrivateRoomTakesNobodyPastItsSeatsAndNoNameItDoesNotHave) {
    CreatePrivate("Dona");
    // The owner and four friends take all five seats.
    for (int i = 0; i < 4; ++i) JoinPrivate(Join("Amigo" + std::to_string(i)), "P_1");
    Player& sixth = Join("Sexto");
    // In turn: the full room, a private room that does not exist, a ranked room's name, a number
    // in place of the name, and no name at all. None may bring a join.
    const Object tries[] = {Object{{"r", "P_1"}}, Object{{"r", "P_9"}}, Object{{"r", "R_1"}}, Object{{"r", 1}}, Object{}};
    for (const Object& params : tries) sixth.Send("joinPrivate", params);
    Settle();
    EXPECT_EQ(sixth.Count(EventType::RoomJoin), 0);
    EXPECT_EQ(players_[0]->Room()->users.size(), 5u);
}

TEST_F(LobbyTestCase, TheOwnerKicksAnotherUserWhoGetsItsOwnExit) {
    Player& owner = CreatePrivate("Dona");
    Player& guest = Join("Convidado");
    Player& other = Join("Outro");
    JoinPrivate(guest, "P_1");
    JoinPrivate(other, "P_1");
    // These three must change nothing, so the room still has three users when they have all been
    // handled.
    other.Send("kick", Object{{"p", guest.Var("idTavo")}}, true);
    owner.Send("kick", Object{{"p", owner.Var("idTavo")}}, true);
    owner.Send("kick", Object{{"p", 12345}}, true);
    Settle();
    EXPECT_EQ(owner.Room()->users.size(), 3u) << "not the owner, the owner itself, nobody of that id";

    owner.Send("kick", Object{{"p", guest.Var("idTavo")}}, true);
    ASSERT_TRUE(PumpUntil([&] { return guest.Room() == nullptr; })) << "the kicked user's own exit";
    Settle();
    EXPECT_EQ(owner.Room()->users.size(), 2u);
    EXPECT_EQ(other.Room()->users.size(), 2u);
    JoinPrivate(guest, "P_1");
    EXPECT_NE(guest.Room(), nullptr) << "a kicked user may come back when asked again";
}

TEST_F(LobbyTestCase, TheOwnerLeavingClosesThePrivateRoom) {
    Player& owner = CreatePrivate("Dona");
    Player& guest = Join("Convidado");
    JoinPrivate(guest, "P_1");
    owner.Send("exitRoom");
    // Both clients must see themselves out: the owner by its own request, the guest because its
    // room was closed.
    ASSERT_TRUE(PumpUntil([&] { return guest.Room() == nullptr && owner.Room() == nullptr; }));
    Player& late = Join("Atrasado");
    JoinPrivate(late, "P_1");
    EXPECT_EQ(late.Room(), nullptr) << "the room is gone";
    PlayRanked(guest);
    EXPECT_EQ(guest.Room()->name, "R_1") << "back in the lobby, free to play";
}

TEST_F(LobbyTestCase, AUserIsInOneRoomAtATime) {
    Player& owner = CreatePrivate("Dona");
    Player& ranked = *Ranked(1).front();
    // Sent directly, since PlayRanked waits for a join or a refusal and an ignored request brings
    // neither.
    owner.Send("playRanked");
    owner.Send("createPrivate");
    ranked.Send("joinPrivate", Object{{"r", "P_1"}});
    ranked.Send("createPrivate");
    ranked.Send("playRanked");
    Settle();
    // The single join is the one from the setup; a second would mean that a request made inside a
    // room had been honoured.
    EXPECT_EQ(owner.Count(EventType::RoomJoin), 1);
    EXPECT_EQ(ranked.Count(EventType::RoomJoin), 1);
    EXPECT_EQ(owner.Room()->users.size(), 1u);
    EXPECT_EQ(ranked.Room()->users.size(), 1u);
    EXPECT_TRUE(log_.Saw("[Lobby] ignored \"playRanked\" of \"Dona\": it is in a room already"));

    ranked.Send("abandon");
    ranked.Send("start", {}, true);
    Settle();
    EXPECT_EQ(ranked.Count(EventType::UserExitRoom), 0) << "no match to abandon, no start in a ranked room";
    ranked.Send("exitRoom");
    ASSERT_TRUE(PumpUntil([&] { return ranked.Room() == nullptr; }));
    // The same request again, now from the lobby, must be ignored and logged.
    ranked.Send("exitRoom");
    Settle();
    EXPECT_TRUE(log_.Saw("[Lobby] ignored \"exitRoom\" of \"Jogador2\": it is in no room"));
}

TEST_F(LobbyTestCase, ADroppedPlayerOfARunningMatchIsOfferedItsSeatBack) {
    const std::vector<Player*> players = Ranked(3);
    // Ten steps take the count from 10 to 0 and start the match; only then does a dropped player
    // have a seat kept for it.
    Steps(10);
    const std::int64_t colour = players[1]->Var("color");
    Reconnect(*players[1]);
    ASSERT_TRUE(PumpUntil([&] { return players[1]->Responses("canReconnect") == 1; }));
    // Points into the player's event list, so it is read before the next pump can make the list
    // grow and move its elements.
    const Object* offer = nullptr;
    for (const GameEvent& event : players[1]->events) {
        if (event.params.GetString("cmd") == "canReconnect") offer = &event.params;
    }
    EXPECT_EQ(offer->GetObject("params")->GetString("roomName"), "R_1");
    EXPECT_EQ(players[0]->Room()->users.size(), 2u);

    // A wrong room name is refused without using up the offer: the right name is accepted
    // afterwards.
    players[1]->Send("acceptReconnect", Object{{"r", "R_2"}});
    Settle();
    EXPECT_EQ(players[1]->Responses("cantReconnect"), 1) << "no seat there";
    players[1]->Send("acceptReconnect", Object{{"r", "R_1"}});
    ASSERT_TRUE(PumpUntil([&] { return players[1]->Room() != nullptr; }));
    EXPECT_EQ(players[1]->Var("color"), colour) << "its colour kept";
    EXPECT_TRUE(PumpUntil([&] { return players[0]->Room()->users.size() == 3u; }));

    players[1]->Send("abandon");
    ASSERT_TRUE(PumpUntil([&] { return players[1]->Room() == nullptr; }));
    Reconnect(*players[1]);
    Settle();
    // The event list outlives connections, so the 1 is the offer from the first drop; a new one
    // would make it 2.
    EXPECT_EQ(players[1]->Responses("canReconnect"), 1) << "an abandoned seat is not offered";
}

TEST_F(LobbyTestCase, ADeclinedSeatOrAMatchThatEndedCannotBeTakenBack) {
    const std::vector<Player*> players = Ranked(3);
    Steps(10);
    // Two players drop and one stays, which keeps the match running until that one leaves.
    Reconnect(*players[0]);
    Reconnect(*players[1]);
    ASSERT_TRUE(PumpUntil([&] {
        return players[0]->Responses("canReconnect") == 1 && players[1]->Responses("canReconnect") == 1;
    }));
    players[0]->Send("declineReconnect", Object{{"r", "R_1"}});
    // Sent right behind the decline, with no wait between: the server handles the decline first,
    // so the seat is already gone.
    players[0]->Send("acceptReconnect", Object{{"r", "R_1"}});
    Settle();
    EXPECT_EQ(players[0]->Responses("cantReconnect"), 1) << "declined: the seat is gone";

    players[2]->Send("exitRoom");  // the last one in the room: the match is over
    ASSERT_TRUE(PumpUntil([&] { return players[2]->Room() == nullptr; }));
    // The offer was made while the match still ran; accepting it after the end must fail all the
    // same.
    players[1]->Send("acceptReconnect", Object{{"r", "R_1"}});
    Settle();
    EXPECT_EQ(players[1]->Responses("cantReconnect"), 1);
    EXPECT_EQ(players[1]->Room(), nullptr);
}

// The program's own timer, on a tick of milliseconds: the count runs down by itself.
class SteadyLobbyTest : public LobbyTestCase {
protected:
    // The timer is static because the base destructor is what stops the server: an ordinary member
    // of this class would be destroyed before that, with the server still running.
    SteadyLobbyTest() : LobbyTestCase(Fast(), &timer_) {}

    // Static, as it is called to build the base's argument before this object exists.
    static LobbyOptions Fast() {
        LobbyOptions options;
        options.tick = std::chrono::milliseconds(5);
        return options;
    }
    // Stateless, so one serves every case.
    static inline SteadyLobbyTimer timer_;
};

TEST_F(SteadyLobbyTest, TheCountdownRunsOnTheServersTimerAndStartsTheMatch) {
    const std::vector<Player*> players = Ranked(3);
    const std::int64_t before = BalanceInDatabase(*players[0]);
    for (Player* player : players) {
        // Nothing is stepped here. Ten ticks of 5 ms take about 50 ms of real time, well within
        // PumpUntil's five seconds.
        ASSERT_TRUE(PumpUntil([&] { return player->Var("coins") == before - kCost; })) << player->name;
        // All eleven values, for the first two players as well: their count also began when the
        // third one joined.
        EXPECT_EQ(player->Countdowns(), Range(10, 0));
    }
}

} // namespace
} // namespace LobbyTest
