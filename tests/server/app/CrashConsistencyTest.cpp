// The server killed (SIGKILL) in the middle of bursts of sign-ups, again and again on one data
// folder: after every round the server opens the database again, and at the end the database
// passes SQLite's integrity check and holds no half-made account.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <random>
#include <thread>

#include "platform/core/MainThreadQueue.h"
#include "platform/http/HttpClient.h"
#include "server/support/ScratchFolder.h"
#include "server/support/ServerProcess.h"

namespace Tavo::Ludara::Server {
namespace {

constexpr int kRounds = 30;
constexpr int kSignUpsPerRound = 24;

// The single value of a query that answers one row of one column.
std::string QueryText(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string text = "(no row)";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* value = sqlite3_column_text(statement, 0);
        text = value ? reinterpret_cast<const char*>(value) : "(null)";
    }
    sqlite3_finalize(statement);
    return text;
}

TEST(CrashConsistencyTest, KillingTheServerDuringSignUpsLeavesNoHalfMadeAccount) {
    const ServerTest::ScratchFolder scratch;
    std::filesystem::create_directories(scratch.Path() / "decks");
    const std::vector<std::string> args = {"--http",  "127.0.0.1:0", "--decks", (scratch.Path() / "decks").string(),
                                           "--data",  (scratch.Path() / "data").string(), "--hash-memory", "256"};
    std::mt19937 random(17);
    int answered = 0;
    int interrupted = 0;
    for (int round = 0; round < kRounds; ++round) {
        const int answeredBefore = answered;
        ServerTest::ServerProcess server(LUDARA_SERVER_PROGRAM, args, scratch.Path() / "server.err");
        Platform::MainThreadQueue queue;
        Platform::Http::HttpClient client(queue);
        int done = 0;
        for (int i = 0; i < kSignUpsPerRound; ++i) {
            const std::string nick = "r" + std::to_string(round) + "n" + std::to_string(i);
            const std::string body = R"({"Apelido":")" + nick + R"(","Email":")" + nick +
                                     R"(@example.com","Senha":"segredo1"})";
            client.Post(server.BaseUrl() + "cadastro/", body, {{"Content-Type", "application/json"}},
                        [&](Platform::Http::HttpResponse response) {
                            ++done;
                            if (response.Ok()) ++answered;
                        });
        }
        // Somewhere inside the burst: some sign-ups done, some in flight, some not begun.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 60)(random)));
        EXPECT_EQ(server.Signal(SIGKILL), 128 + SIGKILL);
        while (done < kSignUpsPerRound) {
            queue.Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (answered - answeredBefore < kSignUpsPerRound) ++interrupted;
    }
    EXPECT_GT(interrupted, 0) << "no round was cut short by the kill";
    std::cout << answered << " sign-ups answered, " << interrupted << " of " << kRounds << " rounds cut short\n";
    // Opening once more runs the migrations' check on the crashed file.
    { ServerTest::ServerProcess last(LUDARA_SERVER_PROGRAM, args, scratch.Path() / "server.err"); }

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((scratch.Path() / "data/accounts.db").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(QueryText(db, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(QueryText(db, "PRAGMA foreign_key_check"), "(no row)");
    const int accounts = std::stoi(QueryText(db, "SELECT COUNT(*) FROM accounts"));
    EXPECT_GE(accounts, answered) << "every answered sign-up was kept";
    EXPECT_GT(accounts, 0);
    // Every account is whole: its hash is there and, while inactive, its activation code too.
    EXPECT_EQ(QueryText(db, "SELECT COUNT(*) FROM accounts WHERE password_hash NOT LIKE '$argon2id$%' "
                            "OR nickname = '' OR email = ''"),
              "0");
    EXPECT_EQ(QueryText(db, "SELECT COUNT(*) FROM accounts a WHERE active = 0 AND NOT EXISTS "
                            "(SELECT 1 FROM codes c WHERE c.account_id = a.id AND c.kind = 1)"),
              "0");
    sqlite3_close(db);
}

} // namespace
} // namespace Tavo::Ludara::Server
