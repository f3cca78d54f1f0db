// How long the zone's strand waits on the database when a match ends: StoreMatchRecorder::Record
// of a five-seat match on a WAL-mode file, p50/p99/max over many matches, and the bot roster's
// Take of four bots among many; with the chat limits' cost per message beside them.
//   server_record_bench [MATCHES]
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "server/app/StoreBotRoster.h"
#include "server/app/StoreMatchRecorder.h"
#include "server/game/ChatLimits.h"
#include "server/store/SqliteAccountStore.h"

namespace {

using namespace Tavo::Ludara::Server;
using Clock = std::chrono::steady_clock;

// With 2000 accounts and 5 seats, RecordMatches goes through every account once in 400 matches.
// From match 400 on, it records onto accounts that already have results.
constexpr int kSeats = 5;
constexpr int kAccounts = 2000;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Takes its own vector, so sorting leaves no trace in the caller; both callers move theirs in
// because they are done with it.
void Report(const char* what, std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    // Picks an actual sample by cutting the rank down to a whole index, with no interpolation: for
    // 200 samples, p50 is index 99 (99.5) and p99 is index 197 (197.01).
    const auto at = [&](double q) { return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))]; };
    std::printf("%-34s n=%-6zu p50 %8.1f us   p99 %8.1f us   max %8.1f us\n", what, micros.size(), at(0.5), at(0.99),
                micros.back());
}

std::vector<std::int64_t> AddAccounts(SqliteAccountStore& store) {
    std::vector<std::int64_t> ids;
    for (int i = 0; i < kAccounts; ++i) {
        AccountRecord account;
        account.nickname = account.nicknameKey = "p" + std::to_string(i);
        account.email = account.nickname + "@example.com";
        // Fixed text instead of a computed hash, so filling the file with 2000 accounts runs no
        // password hashing.
        account.passwordHash = "$argon2id$bench";
        account.avatar = "Photo00.jpg";
        std::int64_t id = 0;
        store.Create(account, std::nullopt, id);
        ids.push_back(id);
    }
    return ids;
}

void RecordMatches(SqliteAccountStore& store, const std::vector<std::int64_t>& ids, int matches) {
    StoreMatchRecorder recorder(store);
    std::vector<double> micros;
    for (int m = 0; m < matches; ++m) {
        MatchResult result{"R_" + std::to_string(m), {}, std::chrono::minutes(6), 7};
        for (int s = 0; s < kSeats; ++s) {
            // Match 3, seat 2 uses index 17, and match 400 starts again at index 0. As 2000 is a
            // multiple of 5, the wrap falls between matches and the five seats are always
            // different indexes.
            const std::int64_t id = ids[static_cast<std::size_t>((m * kSeats + s) % kAccounts)];
            // Seats 0 to 4 get the values 3, 1, 2, 0, 1; the first flag is set for seat 0 alone
            // and the second for seat 4 alone.
            result.seats.push_back(SeatResult{static_cast<int>(id), id, s == 0 ? 3 : s % 3, s == 0, s == 4, false});
        }
        // The result is built before the clock starts, so the sample holds Record alone.
        const auto start = Clock::now();
        recorder.Record(result);
        micros.push_back(Micros(Clock::now() - start));
    }
    Report("Record (5 seats)", std::move(micros));
}

void TakeBots(SqliteAccountStore& store) {
    StoreBotRoster roster(store);
    std::set<std::int64_t> busy;
    for (const BotAccount& bot : roster.Take(200, {})) busy.insert(bot.accountId);
    std::vector<double> micros;
    for (int i = 0; i < 200; ++i) {
        const auto start = Clock::now();
        const std::vector<BotAccount> bots = roster.Take(4, busy);
        micros.push_back(Micros(Clock::now() - start));
        // Adding up to four ids and dropping the lowest lets the set grow by up to three a round:
        // from 200 ids it can reach 800 after 200 rounds.
        for (const BotAccount& bot : bots) busy.insert(bot.accountId);
        busy.erase(busy.begin());
    }
    Report("Take(4) among 200+ busy bots", std::move(micros));
}

void ChatCost() {
    ChatLimits limits;
    const std::string text(200, 'a');
    constexpr int kMessages = 200'000;
    // One pair of clock reads spans the whole loop, so their own cost is spread over 200,000
    // calls; the price is an average without percentiles.
    const auto start = Clock::now();
    int passed = 0;
    // The ids repeat after 5000, so each sends 40 messages, all with the same text.
    for (int i = 0; i < kMessages; ++i) passed += limits.Admit(i % 5000, "ana", text).has_value() ? 1 : 0;
    std::printf("%-34s %.3f us a message (%d passed)\n", "ChatLimits::Admit (200 bytes)",
                Micros(Clock::now() - start) / kMessages, passed);
}

} // namespace

int main(int argc, char** argv) {
    const int matches = argc > 1 ? std::atoi(argv[1]) : 2000;
    Platform::Log::SetEchoToStderr(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "ludara-record-bench-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so from here on pattern is the real
    // directory name.
    if (::mkdtemp(pattern.data()) == nullptr) return 1;
    {
        // The inner scope destroys the store before remove_all deletes the directory that holds
        // its file.
        SqliteAccountStore store(std::filesystem::path(pattern) / "accounts.db");
        const std::vector<std::int64_t> ids = AddAccounts(store);
        RecordMatches(store, ids, matches);
        TakeBots(store);
    }
    ChatCost();
    std::filesystem::remove_all(pattern);
    return 0;
}
