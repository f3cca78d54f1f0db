/*
 * Runs a real server and its clients in one process while the test decides when lobby time passes.
 * The constructor chains accounts, wallet, lobby and server; Join then adds clients whose
 * listeners append what arrives to their own event list. Those lists grow only while PumpUntil
 * processes client events, so a test sends, pumps and then reads. Step moves the stepped timer
 * inside the zone and ends with Settle, whose ping round trip brings the lists up to date. The
 * waiting itself is on real time, apart from the lobby's.
 */
#include "server/game/lobby/LobbyFixture.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "net/wire/Value.h"

namespace LobbyTest {

// Looks for the earliest entry afresh on each pass, since running work may add more; equal due
// times run in the order they were scheduled. In a step of 1 s, work first due at 250 ms that
// reschedules itself every 250 ms runs four times.
void SteppedTimer::Advance(std::chrono::milliseconds step) {
    const auto end = now_ + step;
    for (;;) {
        const auto next = std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
            return std::tie(a.due, a.order) < std::tie(b.due, b.order);
        });
        if (next == pending_.end() || next->due > end) break;
        // The clock stands at the entry's own time while it runs, so a delay it asks for counts
        // from there and not from the end of the step.
        now_ = std::max(now_, next->due);
        // Moved out and erased before the call: the work may call After, whose push_back can
        // invalidate the iterator.
        std::function<void()> work = std::move(next->work);
        pending_.erase(next);
        work();
    }
    now_ = end;
}

std::vector<int> Player::Countdowns() const {
    std::vector<int> values;
    for (const GameEvent& event : events) {
        if (event.type == EventType::ExtensionResponse && event.params.GetString("cmd") == "cdu") {
            // -100 marks a "cdu" without a usable "cd", distinct from the -1 that the lobby sends
            // when a count stops.
            values.push_back(event.params.GetObject("params")->GetInt("cd").value_or(-100));
        }
    }
    return values;
}

int Player::Responses(const std::string& cmd) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const GameEvent& event) {
        return event.type == EventType::ExtensionResponse && event.params.GetString("cmd") == cmd;
    }));
}

int Player::Count(EventType type) const {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const GameEvent& event) { return event.type == type; }));
}

std::int64_t Player::Var(const std::string& varName) const {
    return client->MySelf()->vars.GetLong(varName).value_or(-1);
}

void Player::Send(const std::string& cmd, Tavo::Wire::Object params, bool toRoom) {
    // With toRoom the player must be in a room, since its id is read here.
    client->SendExtension(cmd, toRoom ? std::optional<int>(Room()->id) : std::nullopt, params);
}

LobbyFixture::LobbyFixture(LobbyOptions options, LobbyTimer* timer, LobbyMatches matches) {
    AccountPolicy policy;
    policy.hashCost = HashCost{256, 1, 1};
    accounts_ = std::make_unique<AccountService>(store_, mailer_, policy);
    wallet_ = std::make_unique<AccountWallet>(*accounts_);
    lobby_ = std::make_unique<Lobby>(options, *wallet_, timer != nullptr ? *timer : stepped_, std::move(matches));
    server_ = std::make_unique<GameServer>(
        LudaraZones(SessionTokenLogin(*accounts_), [this](ZoneConfig& zone) { lobby_->Equip(zone); }));
    std::string error;
    // Port 0 lets the system pick a free port, which Join reads back from the server.
    if (!server_->Bind("127.0.0.1", 0, error)) throw std::runtime_error(error);
    server_->Start();
}

LobbyFixture::~LobbyFixture() {
    for (auto& player : players_) player->client->Disconnect();
    server_->Stop();
}

Player& LobbyFixture::Join(const std::string& name, std::uint16_t port) {
    auto player = std::make_unique<Player>();
    player->name = name;
    player->port = port != 0 ? port : server_->Port();
    const SignUpResult created = accounts_->AddAccount(name, name + "@example.com", "segredo1", true);
    EXPECT_TRUE(created.created) << created.message;
    player->accountId = created.id;
    player->token = accounts_->Login(name, "segredo1").token;
    player->client = std::make_unique<Tavo::Net::GameClient>();
    Player* raw = player.get();
    for (int type = 0; type <= static_cast<int>(EventType::BuddyVariablesUpdate); ++type) {
        raw->client->AddEventListener(static_cast<EventType>(type),
                                      [raw](const GameEvent& event) { raw->events.push_back(event); });
    }
    // Listed before Reconnect, because PumpUntil processes only listed players. The list holds
    // pointers, so `raw` and the returned reference stay valid as it grows.
    players_.push_back(std::move(player));
    Reconnect(*raw);
    return *raw;
}

void LobbyFixture::Reconnect(Player& player) {
    player.client->Disconnect();
    // Counted first, so that a login on an earlier connection does not end the wait.
    const int logins = player.Count(EventType::Login);
    player.client->Connect("127.0.0.1", player.port);
    EXPECT_TRUE(PumpUntil([&] { return player.client->IsConnected(); }));
    player.client->Login(player.name, "", kGameZoneName, Tavo::Wire::Object{{"Token", player.token}});
    EXPECT_TRUE(PumpUntil([&] { return player.Count(EventType::Login) > logins; })) << player.name;
}

bool LobbyFixture::PumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        for (auto& player : players_) player->client->ProcessEvents();
    }
    return true;
}

void LobbyFixture::Settle() {
    std::vector<int> before;
    for (auto& player : players_) {
        before.push_back(player->Responses("ping"));
        if (player->client->IsConnected()) player->Send("ping");
    }
    EXPECT_TRUE(PumpUntil([&] {
        for (std::size_t i = 0; i < players_.size(); ++i) {
            // A disconnected player was sent no ping or can no longer answer it, so it is not
            // waited for.
            if (players_[i]->client->IsConnected() && players_[i]->Responses("ping") == before[i]) return false;
        }
        return true;
    }));
}

void LobbyFixture::Step(std::chrono::milliseconds step) {
    server_->WithZone(kGameZoneName, [this, step](Zone&) { stepped_.Advance(step); });
    Settle();
}

void LobbyFixture::PlayRanked(Player& player) {
    const int joins = player.Count(EventType::RoomJoin);
    const int refusals = player.Responses("errorJoinRoom");
    player.Send("playRanked");
    // Compared with the counts from before the request, so older joins and refusals do not count.
    EXPECT_TRUE(PumpUntil([&] {
        return player.Count(EventType::RoomJoin) > joins || player.Responses("errorJoinRoom") > refusals;
    }));
    Settle();
}

void LobbyFixture::Drain(const Player& player, std::int64_t keep) {
    // Taken straight from the store, past the lobby and its wallet, like coins spent elsewhere.
    const std::int64_t balance = BalanceInDatabase(player);
    ASSERT_TRUE(store_.DeductCoins(player.accountId, balance - keep));
}

} // namespace LobbyTest
