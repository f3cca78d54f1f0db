#pragma once
// The game server with its real lobby and login over a real account database, players that are
// the project's client object logged in with a web login's session token, and the lobby's time
// (countdowns, matches) stepped by hand (one step = one second).

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/client/GameClient.h"
#include "server/accounts/AccountService.h"
#include "server/app/AccountWallet.h"
#include "server/app/SessionLogin.h"
#include "server/game/GameServer.h"
#include "server/game/LudaraZones.h"
#include "server/game/lobby/Lobby.h"
#include "server/store/SqliteAccountStore.h"
#include "server/support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace LobbyTest {

using namespace Tavo::Ludara::Server;
using Tavo::Net::EventType;
using Tavo::Net::GameEvent;

// The lobby's time, moved on by the test: timed work waits until a step reaches its time.
class SteppedTimer final : public LobbyTimer {
public:
    void After(Zone&, std::chrono::milliseconds delay, std::function<void()> work) override {
        pending_.push_back(Pending{now_ + delay, nextOrder_++, std::move(work)});
    }
    std::chrono::steady_clock::time_point Now() const override { return now_; }
    // On the zone's strand: moves time on by `step`, running in time order whatever falls due
    // meanwhile, the work that the running work schedules included.
    void Advance(std::chrono::milliseconds step);

private:
    struct Pending {
        std::chrono::steady_clock::time_point due;
        int order = 0;
        std::function<void()> work;
    };
    std::chrono::steady_clock::time_point now_;
    int nextOrder_ = 0;
    std::vector<Pending> pending_;
};

struct Player {
    std::string name;
    // Where its client connects: the server, or a proxy in front of it.
    std::uint16_t port = 0;
    std::int64_t accountId = 0;
    std::string token;
    std::unique_ptr<Tavo::Net::GameClient> client;
    std::vector<GameEvent> events;

    // The "cd" values of the "cdu" responses received so far.
    std::vector<int> Countdowns() const;
    int Responses(const std::string& cmd) const;
    int Count(EventType type) const;
    const Tavo::Wire::Room* Room() const { return client->LastJoinedRoom(); }
    std::int64_t Var(const std::string& name) const;
    void Send(const std::string& cmd, Tavo::Wire::Object params = {}, bool toRoom = false);
};

class LobbyFixture : public ::testing::Test {
protected:
    explicit LobbyFixture(LobbyOptions options = {}, LobbyTimer* timer = nullptr, LobbyMatches matches = {});
    ~LobbyFixture() override;

    // A new account, logged in on the web side and then in the game zone (through `port`, the
    // server's when 0).
    Player& Join(const std::string& name, std::uint16_t port = 0);
    // Logs the player's client in again on a fresh connection with the same token.
    void Reconnect(Player& player);
    // Processes every player's events until `done` holds; false after five seconds.
    bool PumpUntil(const std::function<bool()>& done);
    // Waits until the server has handled everything each player sent (a "ping" round trip each).
    void Settle();
    // One second of the lobby's time (or `step`), then the players' events up to now.
    void Step(std::chrono::milliseconds step = std::chrono::seconds(1));
    // Asks for a ranked room and waits for the join (or for the refusal).
    void PlayRanked(Player& player);
    std::int64_t BalanceInDatabase(const Player& player) { return store_.FindById(player.accountId)->coins; }
    void Drain(const Player& player, std::int64_t keep);

    ServerTest::LogCapture log_;
    TestSupport::ScratchFolder scratch_;
    SqliteAccountStore store_{scratch_.Path() / "accounts.db"};
    Mailer mailer_{scratch_.Path() / "outbox", "ajuda@ludara.test"};
    std::unique_ptr<AccountService> accounts_;
    std::unique_ptr<AccountWallet> wallet_;
    SteppedTimer stepped_;
    std::unique_ptr<Lobby> lobby_;
    std::unique_ptr<GameServer> server_;
    std::vector<std::unique_ptr<Player>> players_;
};

} // namespace LobbyTest
