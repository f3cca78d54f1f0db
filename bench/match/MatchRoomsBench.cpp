// One game zone on one thread hosting 400 matches of 5 bot seats each (2,000 players), as the
// program runs them: every match is a MatchRoom on the zone's strand with the program's steady
// timer, its referee dealing from a card table, its seats played by simple bots that pause like a
// person before each move. Runs for some seconds of real time (the first argument, 20 by default)
// and reports the rooms' answer time (MatchLatency: from a bot's request, made when its wake runs,
// to the room's answers leaving): the count, the median, the 99th percentile and the longest.
// Run it on one core: taskset -c 0 build/release/bench/match/match_rooms_bench
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/asio.hpp>

#include "match/rules/MatchRandom.h"
#include "server/game/Zone.h"
#include "server/game/lobby/LobbyTimer.h"
#include "server/game/lobby/RoomMatchHost.h"
#include "server/game/match/DeckCards.h"
#include "server/game/match/MatchRoom.h"

namespace {

using namespace Tavo::Ludara;
using namespace Tavo::Ludara::Server;
using namespace std::chrono_literals;

constexpr int kMatches = 400;
constexpr int kSeats = 5;

std::shared_ptr<const CardSource> Cards() {
    std::vector<MatchCard> cards;
    for (int id = 1; id <= 400; ++id) {
        MatchCard card{1, id, static_cast<CategoryType>(1 + id % 4), id % 5 == 0, {"RESPOSTA " + std::to_string(id)}, {}};
        for (int n = 0; n < 20; ++n) card.hints.push_back("uma dica de tamanho comum, numero " + std::to_string(n));
        cards.push_back(std::move(card));
    }
    return std::make_shared<DeckCardTable>(std::move(cards));
}

// On its turn, once the clock runs, it waits a moment, opens the first closed hint, waits again
// and guesses: right one time in three, otherwise a wrong word.
class PausingBot final : public SeatAgent {
public:
    PausingBot(int tavoId, std::uint32_t seed) : tavoId_(tavoId), random_(seed) {}

    void See(const RefereeMessage& message, const MatchCard* card, MatchTime now) override {
        if (card != nullptr) answer_ = card->answers.front();
        if (message.cmd == "nr") open_.clear();
        if (message.cmd == "nt") {
            myTurn_ = message.params.GetInt("np") == tavoId_;
            opened_ = false;
            due_.reset();
        }
        if (message.cmd == "cdu" && myTurn_ && !opened_ && !due_ && message.params.GetInt("cd").value_or(0) > 0) {
            due_ = now + Pause();
        }
        if (message.cmd == "h") {
            open_.insert(*message.params.GetInt("id"));
            if (myTurn_) due_ = now + Pause();
        }
    }
    std::optional<MatchTime> NextDue() const override { return due_; }
    std::vector<PlayerRequest> Act(MatchTime) override {
        due_.reset();
        if (!opened_) {
            opened_ = true;
            int hint = 0;
            while (open_.contains(hint)) ++hint;
            return {PlayerRequest{tavoId_, "h", Tavo::Wire::Object{{"h", hint}}}};
        }
        const bool right = random_.Below(3) == 0;
        return {PlayerRequest{tavoId_, "g", Tavo::Wire::Object{{"g", right ? answer_ : std::string("errado")}}}};
    }

private:
    MatchTime Pause() { return MatchTime(300 + static_cast<int>(random_.Below(900))); }

    int tavoId_;
    MatchRandom random_;
    bool myTurn_ = false;
    bool opened_ = false;
    std::set<int> open_;
    std::string answer_;
    std::optional<MatchTime> due_;
};

struct Hosted {
    std::unique_ptr<RoomMatchHost> host;
    std::shared_ptr<MatchRoom> room;
};

class Rooms {
public:
    Rooms(Zone& zone, LobbyTimer& timer) : zone_(zone), timer_(timer) {}

    // Opens match `index` (again, once its last one is over).
    void Open(int index) {
        MatchRoomSetup setup;
        setup.options.roundStartDelay = 1s;
        setup.options.turnPause = 500ms;
        setup.options.rightAnswerPause = 500ms;
        setup.roomName = "R_" + std::to_string(index);
        for (int s = 0; s < kSeats; ++s) {
            MatchSeat seat{index * kSeats + s + 1, index * kSeats + s + 1, "Robo" + std::to_string(s), "", s, 1, 1, true};
            setup.seats.push_back(SeatedUser{seat, 0});
        }
        setup.cards = cards_;
        setup.seed = static_cast<std::uint32_t>(index * 7919 + opened_);
        setup.bots = [](const MatchSeat& seat, std::uint32_t seed) { return std::make_unique<PausingBot>(seat.tavoId, seed); };
        setup.latency = &latency;
        // Not within the room's own call: the next match replaces it a moment later.
        setup.onOver = [this, index](const MatchResult&) { timer_.After(zone_, 0ms, [this, index] { Open(index); }); };
        Hosted& hosted = hosted_[static_cast<std::size_t>(index)];
        hosted.room.reset();
        hosted.host = std::make_unique<RoomMatchHost>(zone_, zone_.CreateRoom(setup.roomName), timer_);
        hosted.room = std::make_shared<MatchRoom>(*hosted.host, std::move(setup));
        hosted.room->Start();
        ++opened_;
    }
    int Opened() const { return opened_; }

    MatchLatency latency;

private:
    Zone& zone_;
    LobbyTimer& timer_;
    std::shared_ptr<const CardSource> cards_ = Cards();
    std::vector<Hosted> hosted_ = std::vector<Hosted>(kMatches);
    int opened_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    boost::asio::io_context io;
    Zone zone(io.get_executor(), ZoneConfig{"Ludara", {}, {}, {}, {}, {}});
    SteadyLobbyTimer timer;
    Rooms rooms(zone, timer);
    boost::asio::post(zone.strand(), [&] {
        for (int index = 0; index < kMatches; ++index) rooms.Open(index);
    });
    io.run_for(std::chrono::seconds(seconds));
    const MatchLatency& latency = rooms.latency;
    std::printf("%d matches of %d bots for %d s (%d opened): %llu requests; answer time p50 %lld us, p99 %lld us, max %lld us\n",
                kMatches, kSeats, seconds, rooms.Opened(), static_cast<unsigned long long>(latency.Count()),
                static_cast<long long>(latency.Percentile(0.5).count()),
                static_cast<long long>(latency.Percentile(0.99).count()), static_cast<long long>(latency.Max().count()));
    return 0;
}
