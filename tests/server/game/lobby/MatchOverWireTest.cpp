// A ranked match over the wire: three players, each the project's client object behind a fault
// proxy, meet through the real lobby, play the referee's match to "go" on the lobby's time stepped
// by hand, and one of them is cut off mid-match and comes back through the reconnect offer.
// Every card's answer is "SOL" and the players know it: each, on its turn, opens the first hint
// still closed and then guesses right, so the match is short and the same on every run.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "net/wire/Value.h"
#include "server/game/lobby/LobbyFixture.h"
#include "server/game/match/DeckCards.h"
#include "server/game/match/DeckFolder.h"
#include "tests/net/support/FaultProxy.h"

namespace LobbyTest {
namespace {

using Tavo::Wire::Object;
using Tavo::Wire::Value;

// Runs a ranked match through real client connections and checks what each player was sent and
// what the server recorded. Each MatchSeatView turns its client's event list into the state of the
// current turn and sends at most one move per call to Play. Round calls Play on the connected
// seats, lets the server handle what they sent and only then moves match time on, so a move is
// dealt with before the clock runs further. The test is a chain of waits, each building on the
// state the one before left: first point, cut, turns without the cut player, return, end.
constexpr const char* kAnswer = "SOL";

// Keeps what the server records of each finished match.
class KeptResults final : public MatchRecorder {
public:
    // Appends without looking for repeats, so a match reported twice would show as a size of 2 at
    // the end of the test.
    void Record(const MatchResult& result) override { results.push_back(result); }
    std::vector<MatchResult> results;
};

// Searches arrays and objects to any depth, but only their values: a key is not looked at, and a
// number or a flag counts as no match. The search is case-sensitive, which is what lets the test
// tell the card's "SOL" from a typed "sol".
bool Mentions(const Value& value, const std::string& text) {
    if (const auto* string = value.As<std::string>()) return string->find(text) != std::string::npos;
    if (const auto* array = value.As<Tavo::Wire::Array>()) {
        return std::any_of(array->begin(), array->end(), [&](const Value& item) { return Mentions(item, text); });
    }
    if (const auto* object = value.As<Object>()) {
        return std::any_of(object->begin(), object->end(), [&](const auto& entry) { return Mentions(entry.second, text); });
    }
    return false;
}

// One player's view of the match, read from its client's events, and the moves it makes.
struct MatchSeatView {
    // The id is read once, so the player must already have its "idTavo" variable when the view is
    // made; the view keeps that id across a lost connection.
    explicit MatchSeatView(Player& seated) : player(&seated), tavoId(static_cast<int>(seated.Var("idTavo"))) {}

    Player* player;
    int tavoId;
    // Index of the first event not yet taken. It carries over from one Play to the next so that
    // each event is handled once, which relies on the player's event list only growing.
    std::size_t read = 0;
    bool started = false;
    std::optional<int> current;
    bool clockRuns = false;
    bool hintSent = false;
    bool opened = false;
    bool guessed = false;
    std::set<int> openHints;
    // The match's messages: command and parameters.
    std::vector<std::pair<std::string, Object>> received;
    std::vector<int> turns;
    std::optional<Object> selfReconnect;
    std::optional<std::map<int, int>> scores;

    int TavoId() const { return tavoId; }

    // Reads the new events, then answers as a player who knows the answer.
    void Play() {
        for (; read < player->events.size(); ++read) {
            const GameEvent& event = player->events[read];
            if (event.type != EventType::ExtensionResponse) continue;
            Take(*event.params.GetString("cmd"), event.params.GetObject("params").value_or(Object{}));
        }
        // An unset `current` also differs from the id, so nothing is sent before the first turn is
        // known. A set `scores` means "go" has come and ends the moves.
        if (!started || current != TavoId() || scores) return;
        if (clockRuns && !hintSent) {
            int hint = 0;
            while (openHints.contains(hint)) ++hint;
            // The lowest closed hint is asked for: with 0 and 1 open the loop stops at 2.
            // `hintSent` blocks a second request while the answer is on its way, and the guess
            // waits for `opened`, which only the server's "h" sets.
            player->Send("h", Object{{"h", hint}}, true);
            hintSent = true;
        } else if (opened && !guessed) {
            player->Send("g", Object{{"g", "sol"}}, true);
            guessed = true;
        }
    }

    void Take(const std::string& cmd, const Object& params) {
        // Set ahead of the check below, so that the message that starts or resumes the match is
        // itself kept in `received`.
        if (cmd == "gameStart" || cmd == "selfReconnect") started = true;
        if (!started) return;  // the waiting room's countdown
        received.emplace_back(cmd, params);
        // Open hints are forgotten on "nr" and not on "nt", because they stay open while the turn
        // passes from player to player.
        if (cmd == "nr") openHints.clear();
        if (cmd == "nt") NewTurn(*params.GetInt("np"));
        if (cmd == "cdu" && params.GetInt("cd").value_or(0) > 0) clockRuns = true;
        if (cmd == "h") {
            openHints.insert(*params.GetInt("id"));
            // A hint opened in another player's turn is noted as open but does not allow this
            // player to guess.
            opened = opened || current == TavoId();
        }
        if (cmd == "selfReconnect") Rejoin(params);
        if (cmd == "go") {
            // Filled before the loop, so even a "go" without scores marks the match as over for
            // this player.
            scores.emplace();
            for (const Object& score : params.GetObjectArray("scores").value_or(std::vector<Object>{})) {
                (*scores)[*score.GetInt("id")] = *score.GetInt("pts");
            }
        }
    }

    void NewTurn(int np) {
        current = np;
        turns.push_back(np);
        clockRuns = hintSent = opened = guessed = false;
    }

    void Rejoin(const Object& state) {
        selfReconnect = state;
        NewTurn(*state.GetInt("cp"));
        // Must follow NewTurn, which clears the flag. The returning player takes the clock as
        // running and can move at once, without waiting for the next "cdu".
        clockRuns = true;
        for (const Object& hint : state.GetObjectArray("h").value_or(std::vector<Object>{})) openHints.insert(*hint.GetInt("id"));
    }

    // Looks through everything received since the start, so once it is true it stays true.
    bool Got(const std::string& cmd, const std::function<bool(const Object&)>& which) const {
        return std::any_of(received.begin(), received.end(),
                           [&](const auto& message) { return message.first == cmd && which(message.second); });
    }

    // Gives -1 both when the seat is not listed and when it has no points entry, so neither can
    // pass for a score of 0.
    int PointsIn(const Object& state) const {
        for (const Object& seat : state.GetObjectArray("p").value_or(std::vector<Object>{})) {
            if (seat.GetInt("idTavo") == TavoId()) return seat.GetInt("pts").value_or(-1);
        }
        return -1;
    }
};

// Built before the fixture, whose lobby is handed the cards and the recorder.
struct MatchParts {
    // Comes before `cards_`, which is built from this folder's path.
    TestSupport::ScratchFolder decks_;
    DeckCards cards_{decks_.Path()};
    KeptResults results_;
};

// The order of the bases matters: the folder, the cards and the recorder exist before the lobby is
// built with them and are destroyed after it, so the pointer and the lambda given out by Matches
// stay valid for the lobby's whole life.
class MatchOverWireTest : protected MatchParts, public LobbyFixture {
protected:
    MatchOverWireTest() : LobbyFixture(LobbyOptions{}, nullptr, Matches()) {}

    LobbyMatches Matches() {
        std::vector<Tavo::Ludara::Card> cards;
        for (int id = 1; id <= 8; ++id) cards.push_back(MatchTest::NumberedCard(1, id, 4, kAnswer, 12));
        MatchTest::WriteDecks(decks_, {MatchTest::FolderDeck{Tavo::Ludara::Deck{1, "Astros", cards}, false}});
        LobbyMatches matches;
        matches.referee.maxPoints = 3;
        // Three seconds are twelve Rounds of 250 ms, while a hint and the guess after it need only
        // a few, so a player's turn does not run out on it.
        matches.referee.turnSeconds = 3;
        matches.referee.roundStartDelay = std::chrono::milliseconds(500);
        matches.referee.reconnectWindow = std::chrono::seconds(60);
        matches.cards = [this] { return cards_.Current(); };
        matches.recorder = &results_;
        return matches;
    }

    // The players' moves, the server's handling of them, and a quarter second of the match.
    void Round() {
        for (MatchSeatView& seat : seats_) {
            // A cut player is passed over and its unread events wait; it takes them first when it
            // is connected again.
            if (seat.player->client->IsConnected()) seat.Play();
        }
        Settle();
        Step(std::chrono::milliseconds(250));
    }

    // Tests the condition before each round, so one that already holds costs no match time. The
    // limit of 600 rounds is 150 seconds of match time.
    bool RoundsUntil(const std::function<bool()>& done) {
        for (int round = 0; round < 600; ++round) {
            if (done()) return true;
            Round();
        }
        return done();
    }

    bool SomeoneScored() const {
        return std::any_of(seats_.begin(), seats_.end(), [](const MatchSeatView& seat) {
            return seat.Got("g", [](const Object& m) { return m.GetBool("c") == true; });
        });
    }

    std::vector<std::unique_ptr<NetTest::FaultProxy>> proxies_;
    std::vector<MatchSeatView> seats_;
};

TEST_F(MatchOverWireTest, ThreePlayersPlayToTheEndAndACutPlayerComesBackWithItsPoints) {
    for (int i = 0; i < 3; ++i) {
        // One proxy for each player, at the same index as its seat, so that one connection can be
        // cut while the others stay up.
        proxies_.push_back(std::make_unique<NetTest::FaultProxy>(server_->Port()));
        Player& player = Join("Jogador" + std::to_string(i + 1), proxies_.back()->port());
        PlayRanked(player);
        seats_.emplace_back(player);
    }
    for (int i = 0; i < 10; ++i) Step();
    ASSERT_TRUE(RoundsUntil([&] { return SomeoneScored(); })) << "a first point";

    // The first to score is cut off; the other two go on without it.
    const auto scorer = std::find_if(seats_.begin(), seats_.end(), [](const MatchSeatView& seat) {
        return seat.Got("g", [&](const Object& m) { return m.GetBool("c") == true && seat.current == seat.TavoId(); });
    });
    ASSERT_NE(scorer, seats_.end());
    MatchSeatView& cut = *scorer;
    const int cutId = cut.TavoId();
    const std::string roomName = cut.player->Room()->name;
    proxies_[static_cast<std::size_t>(scorer - seats_.begin())]->Cut();
    // The next seat, wrapping round: for a scorer at index 2, (2 + 1) % 3 gives 0.
    MatchSeatView& other = seats_[(static_cast<std::size_t>(scorer - seats_.begin()) + 1) % 3];
    const auto namesCut = [cutId](const Object& m) { return m.GetInt("p") == cutId; };
    ASSERT_TRUE(RoundsUntil([&] { return other.Got("ud", namesCut); })) << "the others are told it dropped";
    // Counted after the drop is announced, because earlier entries may rightly name the cut
    // player.
    const std::size_t turnsBefore = other.turns.size();
    ASSERT_TRUE(RoundsUntil([&] { return other.turns.size() >= turnsBefore + 2; })) << "the match goes on";
    for (std::size_t turn = turnsBefore; turn < other.turns.size(); ++turn) EXPECT_NE(other.turns[turn], cutId) << "skipped";

    Reconnect(*cut.player);
    ASSERT_TRUE(PumpUntil([&] { return cut.player->Responses("canReconnect") == 1; }));
    cut.player->Send("acceptReconnect", Object{{"r", roomName}});
    ASSERT_TRUE(RoundsUntil([&] { return cut.selfReconnect.has_value(); }));
    // Exactly 1, since it was cut on the first right guess of the match and has had no turn from
    // then on.
    EXPECT_EQ(cut.PointsIn(*cut.selfReconnect), 1) << "its point kept";
    EXPECT_EQ(cut.selfReconnect->GetByte("maxpts"), 3);
    EXPECT_TRUE(other.Got("otherReconnect", namesCut));

    ASSERT_TRUE(RoundsUntil([&] {
        return std::all_of(seats_.begin(), seats_.end(), [](const MatchSeatView& seat) { return seat.scores.has_value(); });
    })) << "every player, the one who came back included, gets \"go\"";
    // At least 1 and not exactly 1, because the player can score again after its return.
    EXPECT_GE(cut.scores->at(cutId), 1);
    int best = 0;
    for (const auto& [id, points] : *cut.scores) best = std::max(best, points);
    EXPECT_EQ(best, 3) << "the winner reached the match's points";
    for (const MatchSeatView& seat : seats_) {
        EXPECT_EQ(seat.scores, cut.scores);
        for (const auto& [cmd, params] : seat.received) EXPECT_FALSE(Mentions(Value(params), kAnswer)) << cmd;
        EXPECT_TRUE(seat.Got("g", [](const Object& m) { return Mentions(Value(m), "sol"); })) << "the guesses as typed";
    }

    ASSERT_EQ(results_.results.size(), 1u) << "recorded once";
    EXPECT_EQ(results_.results.front().roomName, roomName);
    EXPECT_EQ(results_.results.front().seats.size(), 3u);
    for (MatchSeatView& seat : seats_) seat.player->Send("exitRoom");
    EXPECT_TRUE(PumpUntil([&] {
        return std::all_of(seats_.begin(), seats_.end(), [](const MatchSeatView& seat) { return seat.player->Room() == nullptr; });
    }));
    // The count still includes the offer made during the match, so a new offer would make it 2.
    Reconnect(*cut.player);
    Settle();
    EXPECT_EQ(cut.player->Responses("canReconnect"), 1) << "a match that is over offers no seat";
}

} // namespace
} // namespace LobbyTest
