#pragma once
// A client object against the project's server, with its events recorded as ProcessEvents
// delivers them, and a pump that processes events until a condition holds.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "net/client/GameClient.h"
#include "net/wire/Value.h"
#include "tests/net/support/TestGameServer.h"
#include "support/RealTimeFrames.h"

namespace NetTest {

class ClientFixture : public ::testing::Test {
public:
    TestGameServer server;
    std::vector<Tavo::Net::GameEvent> events;
    std::vector<std::string> logLines;

    // A client whose every event and log line lands in `events` and `logLines`.
    std::unique_ptr<Tavo::Net::GameClient> MakeClient(Tavo::Net::GameClientOptions options = {}) {
        auto client = std::make_unique<Tavo::Net::GameClient>(options);
        for (int type = 0; type <= static_cast<int>(Tavo::Net::EventType::BuddyVariablesUpdate); ++type) {
            client->AddEventListener(static_cast<Tavo::Net::EventType>(type),
                                     [this](const Tavo::Net::GameEvent& event) { events.push_back(event); });
        }
        for (auto level : {Platform::LogLevel::Debug, Platform::LogLevel::Info, Platform::LogLevel::Warning,
                           Platform::LogLevel::Error}) {
            client->AddLogListener(level, [this](Platform::LogLevel, const std::string& line) { logLines.push_back(line); });
        }
        return client;
    }

    // Processes events until `done` holds; false after five seconds.
    static bool PumpUntil(Tavo::Net::GameClient& client, const std::function<bool()>& done) {
        return TestSupport::FramesUntil([&client] { client.ProcessEvents(); }, done);
    }

    // The last recorded event of the type, or null.
    const Tavo::Net::GameEvent* Last(Tavo::Net::EventType type) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->type == type) return &*it;
        }
        return nullptr;
    }

    bool Has(Tavo::Net::EventType type) const { return Last(type) != nullptr; }

    // Connected and logged in as `user` to the game zone, through `port` (the server's or a proxy's).
    bool ConnectAndLogin(Tavo::Net::GameClient& client, std::uint16_t port, const std::string& user) {
        client.Connect("127.0.0.1", port);
        if (!PumpUntil(client, [&] { return Has(Tavo::Net::EventType::Connection); })) return false;
        client.Login(user, kPassword, "Ludara", {});
        return PumpUntil(client, [&] { return Has(Tavo::Net::EventType::Login); });
    }
};

} // namespace NetTest
