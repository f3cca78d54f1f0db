// Special hints, power-up cards and the roulette over the wire: three players, each the
// project's client object, meet through the real lobby and play the referee's match on the
// lobby's time stepped by hand. Each opens the first closed hint on its turn, points at and
// confirms a target when its hint asks for one, and passes, so every special kind comes up; the
// players stop every roulette they are shown and, as soon as someone holds each card, play it
// once: the next round's category, a guess out of another's turn, and a cancelled question.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "server/game/lobby/LobbyFixture.h"
#include "server/game/match/DeckCards.h"
#include "server/game/match/DeckFolder.h"
#include "tests/net/support/FaultProxy.h"

namespace LobbyTest {
namespace {

using Tavo::Wire::Object;

constexpr const char* kAnswer = "LUA";
constexpr int kPlace = 3;

enum Card { kCancel = 1, kCategory = 2, kAnytime = 3 };

// One player's view of the match and its cards, read from its client's events as a client would.
struct CardSeat {
    explicit CardSeat(Player& seated) : player(&seated), tavoId(static_cast<int>(seated.Var("idTavo"))) {}

    Player* player;
    int tavoId;
    std::size_t read = 0;
    std::vector<int> order;
    int current = -1;
    bool clockRuns = false, hintSent = false, opened = false, moved = false;
    bool rouletteNext = false;
    int special = 1;
    std::optional<int> choosing;  // the pre-selected target of its own targeting hint
    bool mayGuessOutOfTurn = false;
    std::set<int> openHints;
    std::map<int, int> cards;
    std::vector<std::pair<std::string, Object>> received;

    void Read() {
        for (; read < player->events.size(); ++read) {
            const GameEvent& event = player->events[read];
            if (event.type != EventType::ExtensionResponse) continue;
            Take(*event.params.GetString("cmd"), event.params.GetObject("params").value_or(Object{}));
        }
    }

    void Take(const std::string& cmd, const Object& params) {
        if (cmd == "gameStart") order = *params.GetIntArray("po");
        if (order.empty() || cmd == "ping") return;  // the waiting room's countdown, the test's own pings
        received.emplace_back(cmd, params);
        const int p = params.GetInt("p").value_or(-2);
        if (cmd == "nr") NewRound(params);
        else if (cmd == "nt") NewTurn(*params.GetInt("np"));
        else if (cmd == "cdu" && params.GetInt("cd").value_or(0) > 0) clockRuns = true;
        else if (cmd == "g") clockRuns = false;  // the turn (or the out-of-turn guess) is over
        else if (cmd == "h") Hint(params);
        else if (cmd == "rc") ++cards[*params.GetInt("pu")];
        else if (cmd == "shc") Settled(p, *params.GetInt("put"));
        else if (cmd == "cq" || cmd == "cc" || cmd == "ag") Played(cmd, p);
    }

    void NewRound(const Object& params) {
        openHints.clear();
        clockRuns = false;
        const std::vector<int> prizes = *params.GetIntArray("cards");
        // As the client: a roulette everywhere but at the first round and after a cancel.
        if (std::exchange(rouletteNext, true)) player->Send("rc", {}, true);
        EXPECT_EQ(prizes.size(), order.size());
    }

    void NewTurn(int np) {
        current = np;
        clockRuns = hintSent = opened = moved = false;
    }

    void Hint(const Object& params) {
        openHints.insert(*params.GetInt("id"));
        special = *params.GetInt("type");
        if (current != tavoId) return;
        opened = true;
        moved = special == 2;  // the turn is lost with the hint
        const int put = *params.GetInt("put");
        if (special == 3) ++cards[put];
        if (special == 4) --cards[put];
        if (special >= 5) choosing = params.GetInt("sht");
    }

    void Settled(int target, int put) {
        if (target == tavoId) cards[put] += special == 5 ? 1 : -1;
        else if (current == tavoId && special == 7) ++cards[put];
    }

    void Played(const std::string& cmd, int p) {
        if (cmd == "cq") rouletteNext = clockRuns = false;
        if (p != tavoId) return;
        --cards[cmd == "cq" ? kCancel : cmd == "cc" ? kCategory : kAnytime];
        mayGuessOutOfTurn = cmd == "ag";
    }

    bool Holds(int card) const { return cards.contains(card) && cards.at(card) > 0; }

    int Count(const std::string& cmd) const {
        return static_cast<int>(
            std::count_if(received.begin(), received.end(), [&](const auto& m) { return m.first == cmd; }));
    }
};

struct CardParts {
    TestSupport::ScratchFolder decks_;
    DeckCards cards_{decks_.Path()};
};

class CardsOverWireTest : protected CardParts, public LobbyFixture {
protected:
    CardsOverWireTest() : LobbyFixture(LobbyOptions{}, nullptr, Matches()) {}

    LobbyMatches Matches() {
        std::vector<Tavo::Ludara::Card> deck;
        for (int id = 1; id <= 40; ++id) {
            deck.push_back(MatchTest::NumberedCard(1, id, id % 2 == 0 ? kPlace : 4, kAnswer, 20));
        }
        MatchTest::WriteDecks(decks_, {MatchTest::FolderDeck{Tavo::Ludara::Deck{1, "Luas", deck}, false}});
        LobbyMatches matches;
        matches.referee.maxPoints = 50;
        matches.referee.turnSeconds = 3;
        matches.referee.roundStartDelay = std::chrono::milliseconds(500);
        matches.referee.turnPause = std::chrono::milliseconds(250);
        matches.referee.rightAnswerPause = std::chrono::milliseconds(250);
        matches.referee.rouletteTime = std::chrono::milliseconds(750);
        matches.referee.targetChoiceTime = std::chrono::milliseconds(1000);
        matches.referee.anytimeGuessTime = std::chrono::milliseconds(1000);
        matches.referee.cancelPause = std::chrono::milliseconds(250);
        matches.cards = [this] { return cards_.Current(); };
        return matches;
    }

    CardSeat* SeatOf(int tavoId) {
        const auto found =
            std::find_if(seats_.begin(), seats_.end(), [&](const CardSeat& s) { return s.tavoId == tavoId; });
        return found == seats_.end() ? nullptr : &*found;
    }

    // A seat other than the current player's that holds `card`.
    CardSeat* Holder(int card, int current) {
        for (CardSeat& seat : seats_) {
            if (seat.tavoId != current && seat.Holds(card)) return &seat;
        }
        return nullptr;
    }

    // One move of the table (an out-of-turn guess, a card, else the current player's), then a
    // quarter second.
    void Move() {
        for (CardSeat& seat : seats_) seat.Read();
        Tally();
        CardSeat* guesser = SeatOf(guessing_);
        CardSeat* turn = SeatOf(seats_.front().current);
        if (guesser != nullptr && guesser->mayGuessOutOfTurn) {
            guesser->player->Send("ty", Object{{"t", "lu"}}, true);
            guesser->player->Send("g", Object{{"g", "Lua"}}, true);
            guesser->mayGuessOutOfTurn = false;
        } else if (turn != nullptr && turn->clockRuns) {
            PlayTurn(*turn);
        }
        Settle();
        Step(std::chrono::milliseconds(250));
    }

    void PlayTurn(CardSeat& turn) {
        if (turn.choosing) {
            turn.player->Send("sht", Object{{"p", *turn.choosing}}, true);
            turn.player->Send("shc", Object{{"p", *turn.choosing}}, true);
            turn.choosing.reset();
        } else if (!turn.hintSent) {
            int hint = 0;
            while (turn.openHints.contains(hint)) ++hint;
            turn.player->Send("h", Object{{"h", hint}}, true);
            turn.hintSent = true;
        } else if (turn.opened && !turn.moved && !PlayACard(turn)) {
            // Once every kind has shown, right answers bring rounds (and roulettes) on faster.
            turn.player->Send("g", Object{{"g", kinds_.size() == 6 ? "lua" : ""}}, true);
            turn.moved = true;
        }
    }

    bool PlayACard(const CardSeat& turn) {
        if (CardSeat* seat = Holder(kCategory, -1); seat != nullptr && !played_.contains("cc")) {
            seat->player->Send("cc", Object{{"c", kPlace}}, true);
        } else if (CardSeat* guesser = Holder(kAnytime, turn.tavoId); guesser != nullptr && !played_.contains("ag")) {
            guesser->player->Send("ag", {}, true);
        } else if (CardSeat* canceller = Holder(kCancel, -1); canceller != nullptr && !played_.contains("cq") &&
                                                              played_.contains("ag")) {
            canceller->player->Send("cq", {}, true);
        } else {
            return false;
        }
        return true;
    }

    // What the table has seen so far, from the first seat's view (everyone is sent the same).
    void Tally() {
        const auto& received = seats_.front().received;
        for (; tallied_ < received.size(); ++tallied_) {
            const auto& [cmd, params] = received[tallied_];
            if (cmd == "h" && params.GetInt("type") != 1) kinds_.insert(*params.GetInt("type"));
            if (cmd == "cc" || cmd == "ag" || cmd == "cq") played_.insert(cmd);
            if (cmd == "ag") guessing_ = *params.GetInt("p");
            if (cmd == "cq") cancelledAt_ = tallied_;
            if (cmd == "nr" && cancelledAt_) roundAfterCancel_ = true;
        }
    }

    bool PlayUntil(const std::function<bool()>& done) {
        for (int move = 0; move < 1500; ++move) {
            if (done()) return true;
            Move();
        }
        return false;
    }

    std::vector<std::unique_ptr<NetTest::FaultProxy>> proxies_;
    std::vector<CardSeat> seats_;
    std::size_t tallied_ = 0;
    std::optional<std::size_t> cancelledAt_;
    bool roundAfterCancel_ = false;
    std::set<int> kinds_;
    std::set<std::string> played_;
    int guessing_ = -1;
};

TEST_F(CardsOverWireTest, ThreePlayersSeeEverySpecialKindAndPlayEachCardOnce) {
    for (int i = 0; i < 3; ++i) {
        proxies_.push_back(std::make_unique<NetTest::FaultProxy>(server_->Port()));
        Player& player = Join("Carta" + std::to_string(i + 1), proxies_.back()->port());
        PlayRanked(player);
        seats_.emplace_back(player);
    }
    for (int i = 0; i < 10; ++i) Step();
    const auto everything = [&] {
        return kinds_.size() == 6 && played_.size() == 3 && roundAfterCancel_;
    };
    ASSERT_TRUE(PlayUntil(everything)) << kinds_.size() << " kinds, " << played_.size() << " cards, "
                                       << seats_.front().Count("nr") << " rounds";

    for (const CardSeat& seat : seats_) {
        SCOPED_TRACE(seat.tavoId);
        EXPECT_EQ(seat.Count("poweruperror"), 0) << "every card played at its moment";
        EXPECT_GE(seat.Count("shc"), 1);
        EXPECT_EQ(seat.Count("cq"), 1);
        EXPECT_EQ(seat.Count("cc"), 1);
        EXPECT_EQ(seat.Count("ag"), 1);
        bool afterChoice = false, afterCancel = false, outOfTurn = false;
        for (const auto& [cmd, params] : seat.received) {
            if (cmd == "cc") afterChoice = true;
            if (cmd == "nr" && std::exchange(afterChoice, false)) {
                EXPECT_EQ(params.GetInt("categ"), kPlace);
            }
            if (cmd == "cq") afterCancel = true;
            if (cmd == "nr" && std::exchange(afterCancel, false)) {
                EXPECT_EQ(*params.GetIntArray("cards"), std::vector<int>(3, 0)) << "no roulette after a cancel";
            }
            if (cmd == "ag") outOfTurn = true;
            if (cmd == "g" && std::exchange(outOfTurn, false)) {
                EXPECT_EQ(params.GetBool("c"), true) << "judged as any other";
            }
        }
    }
    // A player's cards are its own: each is told only of its own prizes.
    const int prizes = seats_[0].Count("rc") + seats_[1].Count("rc") + seats_[2].Count("rc");
    EXPECT_GT(prizes, 0);
    // What each player counted of its own hand is what the server shows it when it comes back.
    CardSeat& back = seats_[1];
    const std::string roomName = back.player->Room()->name;
    proxies_[1]->Cut();
    for (int i = 0; i < 3; ++i) Step(std::chrono::milliseconds(250));
    Reconnect(*back.player);
    ASSERT_TRUE(PumpUntil([&] { return back.player->Responses("canReconnect") == 1; }));
    back.player->Send("acceptReconnect", Object{{"r", roomName}});
    ASSERT_TRUE(PumpUntil([&] { return back.player->Responses("selfReconnect") == 1; }));
    back.Read();
    const Object& state = std::find_if(back.received.rbegin(), back.received.rend(), [](const auto& m) {
                              return m.first == "selfReconnect";
                          })->second;
    EXPECT_EQ(state.GetByte("cq"), back.cards[kCancel]);
    EXPECT_EQ(state.GetByte("cc"), back.cards[kCategory]);
    EXPECT_EQ(state.GetByte("ag"), back.cards[kAnytime]);
}

} // namespace
} // namespace LobbyTest
