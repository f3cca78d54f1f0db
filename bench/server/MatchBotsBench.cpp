// The match rooms under load: N simultaneous matches of five bots each (default 400, 2,000
// players) in one game zone whose io_context runs on one thread (one core), through the real
// match room, referee and bots, with the cards of the built deck folder. The bots' pauses and the
// referee's waits are shrunk by one factor so that the matches run quickly; the turn clock keeps
// its seconds. Figures, from the match rooms' latency recorder: the time from a request's arrival
// (a bot's request falling due) to its answers leaving, p50, p99 and max; and the matches,
// requests, rounds and wall time. The starts are spread over the first second, as a server's are.
// Usage: match_bots_bench [MATCHES] [FACTOR]   (run the release build; FACTOR default 0.01)

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <boost/asio.hpp>

#include "platform/core/Log.h"
#include "server/accounts/GameEconomy.h"
#include "server/game/Zone.h"
#include "server/game/bots/Bot.h"
#include "server/game/lobby/RoomMatchHost.h"
#include "server/game/match/DeckCards.h"
#include "server/game/match/MatchLatency.h"
#include "server/game/match/MatchRoom.h"

namespace {

using namespace Tavo::Ludara::Server;
using Clock = std::chrono::steady_clock;

constexpr int kSeats = 5;

MatchTime Scaled(MatchTime time, double factor) {
    return MatchTime(static_cast<MatchTime::rep>(static_cast<double>(time.count()) * factor));
}

RefereeOptions QuickReferee(double factor) {
    RefereeOptions options;
    options.roundStartDelay = Scaled(options.roundStartDelay, factor);
    options.turnPause = Scaled(options.turnPause, factor);
    options.rightAnswerPause = Scaled(options.rightAnswerPause, factor);
    options.rouletteTime = Scaled(options.rouletteTime, factor);
    options.cancelPause = Scaled(options.cancelPause, factor);
    return options;
}

// A room of bot users, seated as the lobby seats them.
std::vector<SeatedUser> SeatBots(Zone& zone, int roomId, int match) {
    std::vector<SeatedUser> seats;
    for (int i = 0; i < kSeats; ++i) {
        const std::int64_t account = 1 + match * kSeats + i;
        MatchSeat seat{static_cast<int>(account + GameEconomy::kTavoIdOffset), account,
                       "Robô" + std::to_string(account), "Photo00.jpg", i, 1 + (match + i) % 10, 1, true};
        const std::optional<int> userId = zone.AddBotUser(
            seat.name, Tavo::Wire::Object{{"idTavo", seat.tavoId}, {"id", account}, {"color", i}, {"bot", true}});
        zone.JoinRoom(*userId, roomId);
        seats.push_back(SeatedUser{seat, *userId});
    }
    return seats;
}

} // namespace

int main(int argc, char** argv) {
    const int matches = argc > 1 ? std::atoi(argv[1]) : 400;
    const double factor = argc > 2 ? std::atof(argv[2]) : 0.01;
    if (matches <= 0 || factor < 0) {
        std::cerr << "usage: match_bots_bench [MATCHES] [FACTOR]\n";
        return 2;
    }
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Warning);

    boost::asio::io_context io(1);
    Zone zone(io.get_executor(), ZoneConfig{"Ludara", {}, {}, {}, {}, {}});
    SteadyLobbyTimer timer;
    DeckCards deckFolder(LUDARA_CONTENT_DIR);
    const std::shared_ptr<const DeckCardTable> cards = deckFolder.Current();
    MatchLatency latency;
    std::vector<std::unique_ptr<RoomMatchHost>> hosts;
    std::vector<std::shared_ptr<MatchRoom>> rooms;
    int finished = 0;
    long rounds = 0;

    for (int match = 0; match < matches; ++match) {
        const int roomId = zone.CreateRoom("R_" + std::to_string(match + 1));
        MatchRoomSetup setup;
        setup.options = QuickReferee(factor);
        setup.roomName = "R_" + std::to_string(match + 1);
        setup.seats = SeatBots(zone, roomId, match);
        setup.cards = cards;
        setup.seed = static_cast<std::uint32_t>(match + 1);
        setup.bots = Bot::Factory(BotPace{}.Scaled(factor));
        setup.latency = &latency;
        setup.onOver = [&](const MatchResult& result) {
            rounds += result.rounds;
            if (++finished == matches) io.stop();
        };
        hosts.push_back(std::make_unique<RoomMatchHost>(zone, roomId, timer));
        rooms.push_back(std::make_shared<MatchRoom>(*hosts.back(), std::move(setup)));
        timer.After(zone, std::chrono::milliseconds(1000 * match / matches), [room = rooms.back()] { room->Start(); });
    }
    const Clock::time_point start = Clock::now();
    io.run();
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();

    std::cout << matches << " matches of " << kSeats << " bots (" << matches * kSeats << " players) on one thread, "
              << "pauses x" << factor << ": " << finished << " finished in " << wall << " s, " << rounds
              << " rounds, " << latency.Count() << " answers timed (a bot's requests due together are one)\n"
              << "request to answer: p50 " << latency.Percentile(0.50).count() << " us, p99 "
              << latency.Percentile(0.99).count() << " us, max " << latency.Max().count() << " us\n";
    return finished == matches ? 0 : 1;
}
