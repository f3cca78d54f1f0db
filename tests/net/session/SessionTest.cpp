// The zone sessions on the engine's simulated clock against the project's server, through the
// fault-injecting proxy: login and ping, reconnection after a cut or a stall to the first
// address, the log lines a tester reads, and the edge cases of creating and ending sessions.
// Frames run on simulated time (3 s of pings pass in a blink); the network runs in real time,
// so waits for an answer run frames until it arrives.

#include <thread>

#include "app/records/Version.h"
#include "app/scenes/SceneManager.h"
#include "app/version/VersionController.h"
#include "app/waiting/WaitingOverlay.h"
#include "app/waiting/WaitingOverlayTemplate.h"
#include "engine/EngineFixture.h"
#include "net/session/SFS.h"
#include "net/wire/Value.h"
#include "server/support/LogCapture.h"
#include "support/RealTimeFrames.h"
#include "tests/net/support/FaultProxy.h"
#include "tests/net/support/TestGameServer.h"

namespace {

using namespace std::chrono_literals;
using Tavo::SFS;
using Tavo::SFSManager;

// Stands in for the zones' own handlers: logs in once connected and counts the pings answered.
class TestZoneSFS : public SFSManager {
public:
    int pings = 0;
    int logins = 0;

    void OnEventResponse(Tavo::Net::EventType type, const Tavo::Wire::Object& data) override {
        if (type == Tavo::Net::EventType::Connection && data.GetBool("success") == true) {
            sfs->Login(view().name, NetTest::kPassword, settings->ZoneName, {});
        }
        if (type == Tavo::Net::EventType::Login) ++logins;
        SFSManager::OnEventResponse(type, data);
    }
    void OnExtensionResponse(const std::string& cmd, const Tavo::Wire::Object& obj) override {
        if (cmd == "ping") ++pings;
        SFSManager::OnExtensionResponse(cmd, obj);
    }
};
class TestLudaraSFS : public TestZoneSFS {};
class TestFriendsSFS : public TestZoneSFS {};

class SessionTest : public EngineTesting::EngineTest {
public:
    NetTest::TestGameServer server;
    NetTest::FaultProxy proxy{server.port()};
    ServerTest::LogCapture log;

    SessionTest() {
        Tavo::Ludara::WaitingOverlayTemplate::Register(runtime.templates());
        runtime.scenes().Register("Login", [](Engine::View&) {});
        SFS::UseHandlers<TestLudaraSFS, TestFriendsSFS>();
        SFSManager::clientOptions = {};
        SFSManager::clientOptions.silenceTimeout = 300ms;
        auto& version = Tavo::Ludara::VersionController::versionConfig.emplace();
        version.serverIp = "127.0.0.1";
        version.serverPort = proxy.port();
        version.zoneName = "Ludara";
        version.zoneNameFriends = "LudaraFriends";
    }
    ~SessionTest() override {
        SFS::Ludara = nullptr;
        SFS::Friends = nullptr;
    }

    // Runs frames (each after a millisecond of real time) until the condition holds; false after
    // five seconds of real time.
    bool FramesUntil(const std::function<bool()>& done) {
        return TestSupport::FramesUntil([this] { runner.RunFrames(1); }, done);
    }

    static TestZoneSFS& Game() { return static_cast<TestZoneSFS&>(*SFS::Ludara.Get()); }
    static TestZoneSFS& FriendsZone() { return static_cast<TestZoneSFS&>(*SFS::Friends.Get()); }
    static bool BothLoggedIn(int times) { return Game().logins == times && FriendsZone().logins == times; }

    std::size_t Count(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& line : log.Lines()) n += line.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(SessionTest, BothZonesLogInAndPingEveryThreeSecondsAfterLogin) {
    SFS::CreateAndConnect();
    EXPECT_TRUE(Tavo::Ludara::WaitingOverlay::Shared().IsShown());
    ASSERT_TRUE(SFS::Ludara && SFS::Friends);
    EXPECT_EQ(SFS::Ludara->view().name, "SFSManager_Ludara");
    EXPECT_EQ(SFS::Friends->settings->ZoneName, "LudaraFriends");
    ASSERT_TRUE(FramesUntil([] { return BothLoggedIn(1); }));
    EXPECT_EQ(server.UsersIn("LudaraFriends"), 1u);
    EXPECT_EQ(Count("[SFSManager_Ludara] Successfully Connected"), 1u);
    EXPECT_EQ(Count("[SFSManager_Ludara] user=SFSManager_Ludara"), 1u);

    runner.RunSeconds(2.9);
    EXPECT_EQ(Game().pings, 0) << "no ping before 3 s";
    ASSERT_TRUE(FramesUntil([] { return Game().pings == 1; }));
    runner.RunSeconds(3.0);
    ASSERT_TRUE(FramesUntil([] { return Game().pings == 2; }));
    EXPECT_EQ(Count("ping"), 0u) << "answered pings are silent";
}

TEST_F(SessionTest, CreatingAgainWhileTheGameZoneExistsChangesNothing) {
    SFS::CreateAndConnect();
    SFSManager* first = SFS::Ludara.Get();
    Tavo::Ludara::WaitingOverlay::Shared().HideWaitingAnim();
    SFS::CreateAndConnect();
    EXPECT_EQ(SFS::Ludara.Get(), first);
    EXPECT_FALSE(Tavo::Ludara::WaitingOverlay::Shared().IsShown());
    EXPECT_EQ(runtime.FindObjectsOfType<TestLudaraSFS>().size(), 1u);
}

TEST_F(SessionTest, AfterACutTheSessionReconnectsToTheFirstAddressAndLogsInAgain) {
    SFS::CreateAndConnect();
    ASSERT_TRUE(FramesUntil([] { return BothLoggedIn(1); }));
    // A later version check names another address; the session keeps its first one.
    Tavo::Ludara::VersionController::versionConfig->serverPort = 1;
    proxy.Cut();
    ASSERT_TRUE(FramesUntil([] { return BothLoggedIn(2); }));
    EXPECT_EQ(Count("CONNECTION LOST! reason="), 2u);  // both zones
    EXPECT_EQ(Count("[SFSManager.StartReconnect] Starting reconnect routine."), 2u);
    EXPECT_EQ(Count("[SFSManager.ReconnectRoutine.SFSManager_Ludara] Trying to reconnect..."), 1u);
    EXPECT_EQ(proxy.accepted(), 4);
    runner.RunSeconds(5.1);
    EXPECT_EQ(Count("[SFSManager.ReconnectRoutine.SFSManager_Ludara] RECONNECT FINISHED SUCCESSFULLY"), 1u);
    EXPECT_FALSE(Game().reconnectRoutine);
    // The ping restarted with the new login.
    const int before = Game().pings;
    runner.RunSeconds(3.0);
    ASSERT_TRUE(FramesUntil([before] { return Game().pings > before; }));
}

TEST_F(SessionTest, AStalledConnectionIsDetectedAfterAPingAndReplaced) {
    SFS::CreateAndConnect();
    ASSERT_TRUE(FramesUntil([] { return BothLoggedIn(1); }));
    proxy.SetStalled(true);
    runner.RunSeconds(3.0);  // the ping goes out into the stall
    const std::string timeout = "[SFSManager_Ludara] CONNECTION LOST! reason=timeout";
    ASSERT_TRUE(FramesUntil([&] { return Count(timeout) == 1; }));
    // The attempt through the stalled link connects to it, but its login goes unanswered: that
    // silence counts too, and the session tries again.
    ASSERT_TRUE(FramesUntil([&] { return Count(timeout) == 2; }));
    EXPECT_EQ(Game().logins, 1);
    proxy.SetStalled(false);
    ASSERT_TRUE(FramesUntil([this] {
        runner.RunSeconds(0.05);
        return Game().logins == 2;
    }));
    const int before = Game().pings;
    runner.RunSeconds(3.0);
    ASSERT_TRUE(FramesUntil([before] { return Game().pings > before; }));
}

TEST_F(SessionTest, ThePingEndsByItselfOnceTheConnectionIsGone) {
    SFS::CreateAndConnect();
    ASSERT_TRUE(FramesUntil([] { return Game().logins == 1; }));
    ASSERT_TRUE(Game().pingRoutine);
    Game().reconnectActivated = false;
    proxy.Cut();
    ASSERT_TRUE(FramesUntil([this] { return Count("[SFSManager_Ludara] CONNECTION LOST!") == 1; }));
    runner.RunSeconds(3.1);
    EXPECT_FALSE(Game().pingRoutine);
    EXPECT_EQ(Count("Reconnect is not activated."), 1u);
}

TEST_F(SessionTest, WithTheServerUnreachableANewClientIsMadeEveryFiveSeconds) {
    const std::uint16_t closedPort = NetTest::UnusedPort();
    auto& handler = SFSManager::CreateAndConnect<TestLudaraSFS>("Ludara", "127.0.0.1", closedPort, 8085, "Ludara");
    ASSERT_TRUE(FramesUntil([this] { return Count("Connection Failed") == 1; }));
    EXPECT_EQ(Count("Trying to reconnect"), 0u) << "a failed first connect is not retried";
    handler.OnEventResponse(Tavo::Net::EventType::ConnectionLost, {{"reason", "test"}});
    handler.OnEventResponse(Tavo::Net::EventType::ConnectionLost, {{"reason", "test"}});
    EXPECT_EQ(Count("[SFSManager.StartReconnect] Reconnect routine is already running!"), 1u);
    for (int attempt = 1; attempt <= 4; ++attempt) {
        EXPECT_EQ(Count("Trying to reconnect..."), static_cast<std::size_t>(attempt));
        ASSERT_TRUE(FramesUntil([this, attempt] { return Count("Connection Failed") == static_cast<std::size_t>(attempt + 1); }));
        runner.RunSeconds(5.0);
    }
    EXPECT_EQ(handler.settings->ServerPort, closedPort);
    EXPECT_FALSE(handler.pingRoutine) << "no ping without a login";
}

TEST_F(SessionTest, ADisconnectedSessionDeliversNothingAndDoesNotReconnect) {
    SFS::CreateAndConnect();
    ASSERT_TRUE(FramesUntil([] { return Game().logins == 1; }));
    SFSManager* game = SFS::Ludara.Get();
    game->Send("echo");
    std::this_thread::sleep_for(100ms);
    SFS::DisconnectAndGoToLogin();
    EXPECT_FALSE(SFS::Ludara);
    EXPECT_EQ(game->sfs, nullptr);
    EXPECT_FALSE(game->pingRoutine);
    runner.RunSeconds(6.0);
    EXPECT_EQ(Count("Unknown extension command: echo"), 0u);
    EXPECT_EQ(Count("Trying to reconnect"), 0u);
    EXPECT_EQ(runtime.scenes().activeScene(), "Login");
    EXPECT_EQ(runtime.FindObjectsOfType<TestLudaraSFS>().size(), 1u) << "the handler's view stays, idle";
}

TEST_F(SessionTest, GoingToLoginWithNoSessionsStillChangesTheScene) {
    SFS::DisconnectAndGoToLogin();
    runner.RunFrames(1);
    EXPECT_EQ(runtime.scenes().activeScene(), "Login");
}

TEST_F(SessionTest, UnknownCommandsAreLoggedOnceEachAndAnOffSwitchStopsReconnecting) {
    SFS::CreateAndConnect();
    ASSERT_TRUE(FramesUntil([] { return Game().logins == 1; }));
    Game().Send("echo");
    ASSERT_TRUE(FramesUntil([this] { return Count("[SFSManager_Ludara] Unknown extension command: echo") == 1; }));
    Game().reconnectActivated = false;
    Game().OnEventResponse(Tavo::Net::EventType::ConnectionLost, {{"reason", "test"}});
    EXPECT_EQ(Count("[SFSManager.StartReconnect] Reconnect is not activated."), 1u);
    EXPECT_FALSE(Game().reconnectRoutine);
}

} // namespace
