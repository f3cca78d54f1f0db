// 400 matches of 5 seats played side by side on one thread, as one game server hosts them: each
// step hands one match the current player's next request (a hint, then a guess right one time in
// four) and runs its deadlines. Reports the mean and the 99th percentile of a request's time in
// the referee, from Handle to the messages taken, the part of the server's answer time it owns.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "server/game/referee/Referee.h"

namespace {

using namespace Tavo::Ludara;
using namespace Tavo::Ludara::Server;

constexpr int kMatches = 400;
constexpr int kSeats = 5;

// Endless cards: the next one of a category is numbered after those already played.
class EndlessCards : public CardSource {
public:
    std::vector<CategoryType> Categories() const override {
        return {CategoryType::Year, CategoryType::Thing, CategoryType::Place, CategoryType::Person};
    }
    std::optional<MatchCard> Draw(CategoryType category, const std::set<std::pair<int, int>>& played,
                                  MatchRandom&) const override {
        MatchCard card{.deckId = static_cast<int>(category), .cardId = static_cast<int>(played.size()),
                       .category = category, .premium = false, .answers = {"RESPOSTA CERTA", "OUTRA"}, .hints = {}};
        for (int n = 0; n < 20; ++n) {
            card.hints.push_back("uma dica de tamanho comum, numero " + std::to_string(n));
        }
        return card;
    }
};

struct Table {
    std::unique_ptr<Referee> referee;
    int current = -1;
    int nextHint = 0;
    bool hintOpen = false;
    int steps = 0;
    MatchTime now{0};
};

std::unique_ptr<Referee> NewMatch(const CardSource& cards, std::uint32_t seed) {
    std::vector<MatchSeat> seats;
    for (int s = 0; s < kSeats; ++s) {
        seats.push_back(MatchSeat{.tavoId = s, .accountId = s, .name = "J" + std::to_string(s), .avatar = "",
                                  .color = s, .level = 1, .patente = 1, .bot = true});
    }
    auto referee = std::make_unique<Referee>(RefereeOptions{}, "R_" + std::to_string(seed), seats, cards, seed);
    referee->Start(MatchTime{0});
    return referee;
}

// Reads whose turn it is from the messages, as a client would.
void Follow(Table& table, const std::vector<RefereeMessage>& messages) {
    for (const RefereeMessage& message : messages) {
        if (message.cmd == "nt") {
            table.current = *message.params.GetInt("np");
        } else if (message.cmd == "nr") {
            table.current = -1;
            table.nextHint = 0;
        } else if (message.cmd == "h") {
            table.nextHint = *message.params.GetInt("id") + 1;
            table.hintOpen = true;
        } else if (message.cmd == "g") {
            table.hintOpen = false;
        }
    }
}

void FourHundredMatches(benchmark::State& state) {
    EndlessCards cards;
    std::vector<Table> tables(kMatches);
    std::vector<double> micros;
    micros.reserve(1 << 20);
    std::size_t turn = 0;
    for (auto _ : state) {
        Table& table = tables[turn++ % kMatches];
        if (!table.referee || table.referee->Over()) {
            table = Table{.referee = NewMatch(cards, static_cast<std::uint32_t>(turn))};
        }
        // Between two of its requests a match runs to its next deadline: a clock tick, or the
        // end of a pause.
        table.now = table.referee->NextDeadline().value_or(table.now);
        table.referee->Advance(table.now);
        Follow(table, table.referee->TakeMessages());
        if (table.current < 0 || table.referee->Over()) {
            continue;
        }
        const bool right = ++table.steps % 8 == 0;
        PlayerRequest request = table.hintOpen
                                    ? PlayerRequest{table.current, "g", {{"g", right ? "resposta certa" : "errado"}}}
                                    : PlayerRequest{table.current, "h", {{"h", table.nextHint}}};
        const auto begin = std::chrono::steady_clock::now();
        table.referee->Handle(request, table.now);
        std::vector<RefereeMessage> answer = table.referee->TakeMessages();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        benchmark::DoNotOptimize(answer);
        Follow(table, answer);
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["p99_us"] = micros[micros.size() * 99 / 100];
        state.counters["mean_us"] = std::accumulate(micros.begin(), micros.end(), 0.0) / static_cast<double>(micros.size());
    }
}
BENCHMARK(FourHundredMatches)->Iterations(200000);

} // namespace

BENCHMARK_MAIN();
