// The game zone's lobby handler against the project's server, whose zone commands here stand in
// for the lobby's (they join the named room, set "coins", say a command back, and record what
// they were sent): the zone login with the token, the screens the main menu is moved to, the
// overlay, the friends zone's flag, the relayed countdown and chat, the energy rule, the
// reconnect offer and the private-room time-out. Frames run on simulated time.

#include <functional>
#include <mutex>
#include <thread>

#include "app/globals/Globals.h"
#include "app/popups/PopupMessage.h"
#include "app/popups/PopupTemplates.h"
#include "app/records/Version.h"
#include "app/scenes/SceneManager.h"
#include "app/version/VersionController.h"
#include "app/waiting/WaitingOverlay.h"
#include "app/waiting/WaitingOverlayTemplate.h"
#include "engine/EngineFixture.h"
#include "engine/math/Color.h"
#include "match/records/LudaraColor.h"
#include "net/lobby/FriendsSFS.h"
#include "net/lobby/LobbyMenu.h"
#include "net/lobby/LudaraSFS.h"
#include "net/session/SFS.h"
#include "net/wire/Value.h"
#include "server/support/LogCapture.h"
#include "platform/core/AssetFolder.h"
#include "tests/platform/storage/TempDataFolder.h"
#include "tests/net/support/TestGameServer.h"

namespace {

using namespace std::chrono_literals;
using Tavo::SFS;
using Tavo::TavoSFS;
using Tavo::Ludara::Globals;
using Tavo::Ludara::PopupMessage;
using Tavo::Ludara::WaitingOverlay;
using Tavo::Ludara::Server::ExtensionRequest;
using Tavo::Ludara::Server::Zone;
using Tavo::Wire::Object;

// The main menu as the lobby sees it: the screens it was asked for and the refusals shown.
class MenuRecorder : public Tavo::LobbyMenu {
public:
    std::vector<std::string> screens;
    int refusals = 0;
    void ChangeScreen(const std::string& screenName) override { screens.push_back(screenName); }
    void ShowPopupMessageRoomEnterError() override { ++refusals; }
};

// What the server's stand-in commands were sent, read from the test's thread.
class Received {
public:
    void Add(const std::string& cmd, const Object& params) {
        const std::lock_guard lock(mutex_);
        commands_.emplace_back(cmd, params);
    }
    std::vector<std::pair<std::string, Object>> All() const {
        const std::lock_guard lock(mutex_);
        return commands_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, Object>> commands_;
};

// The lobby's commands, recorded; the rooms the tests make answer them too ("start", "kick").
Tavo::Ludara::Server::Extension Recorders(Received& received) {
    Tavo::Ludara::Server::Extension commands;
    for (const char* cmd : {"playRanked", "createPrivate", "joinPrivate", "exitRoom", "start", "kick",
                            "acceptReconnect", "declineReconnect", "abandon"}) {
        commands[cmd] = [&received](Zone&, const ExtensionRequest& request) { received.Add(request.cmd, request.params); };
    }
    return commands;
}

Tavo::Ludara::Server::Extension LobbyStandIns(Received& received) {
    Tavo::Ludara::Server::Extension commands = Recorders(received);
    commands["joinNamed"] = [&received](Zone& zone, const ExtensionRequest& request) {
        const std::string name = request.params.GetString("name").value_or("");
        zone.JoinRoom(request.userId, zone.CreateRoom(name, Object{{"owner", 1}}, Recorders(received)));
    };
    commands["leaveRoom"] = [](Zone& zone, const ExtensionRequest& request) {
        zone.LeaveRoom(request.userId, request.params.GetInt("id").value_or(0));
    };
    commands["vars"] = [](Zone& zone, const ExtensionRequest& request) {
        zone.SetUserVariables(request.userId, request.params);
    };
    commands["say"] = [](Zone& zone, const ExtensionRequest& request) {
        zone.SendExtension(request.userId, request.params.GetString("cmd").value_or(""), std::nullopt,
                           request.params.GetObject("params").value_or(Object{}));
    };
    return commands;
}

class LobbyTest : public EngineTesting::EngineTest {
public:
    StorageTest::TempDataFolder dataFolder;
    Received received;
    NetTest::TestGameServer server{{}, LobbyStandIns(received)};
    ServerTest::LogCapture log;
    MenuRecorder menu;

    LobbyTest() {
        Platform::AssetFolder::Set(LUDARA_SOURCE_DIR "/assets");
        Tavo::Ludara::WaitingOverlayTemplate::Register(runtime.templates());
        Tavo::Ludara::PopupTemplates::Register(runtime.templates());
        runtime.scenes().Register("Login", [](Engine::View&) {});
        runtime.scenes().Register("MainMenu", [](Engine::View&) {});
        SFS::UseHandlers<Tavo::Ludara::LudaraSFS, Tavo::FriendsSFS>();
        Tavo::SFSManager::clientOptions = {};
        auto& version = Tavo::Ludara::VersionController::versionConfig.emplace();
        version.serverIp = "127.0.0.1";
        version.serverPort = server.port();
        version.zoneName = "Ludara";
        version.zoneNameFriends = "LudaraFriends";
        Globals::playerNickname = "ana";
        Globals::playerToken = NetTest::kPassword;
        Globals::gameQuickplayCost = 1;
        Globals::hasTakenCoinsFalsely = false;
        Tavo::LobbyMenu::Register(menu);
    }
    ~LobbyTest() override {
        Tavo::LobbyMenu::Unregister(menu);
        SFS::Ludara = nullptr;
        SFS::Friends = nullptr;
    }

    bool FramesUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(1ms);
            runner.RunFrames(1);
        }
        return true;
    }

    static TavoSFS& Lobby() { return *TavoSFS::Current(); }
    static Tavo::FriendsSFS& Friends() { return static_cast<Tavo::FriendsSFS&>(*SFS::Friends.Get()); }
    static bool OverlayShown() { return WaitingOverlay::Shared().IsShown(); }

    void LogIn() {
        SFS::CreateAndConnect();
        ASSERT_TRUE(FramesUntil([this] { return menu.screens == std::vector<std::string>{"ScreenMainMenu"}; }));
    }
    void JoinRoom(const std::string& name) { Ask("joinNamed", Object{{"name", name}}); }
    void Ask(const std::string& cmd, const Object& params) { Lobby().Send(cmd, nullptr, &params); }
    void ServerSays(const std::string& cmd, const Object& params = {}) {
        Ask("say", Object{{"cmd", cmd}, {"params", params}});
    }
    bool ServerGot(const std::string& cmd) {
        return FramesUntil([&] {
            for (const auto& [name, params] : received.All()) {
                if (name == cmd) return true;
            }
            return false;
        });
    }
    std::size_t Count(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& line : log.Lines()) n += line.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(LobbyTest, TheZoneLoginUsesTheTokenAndShowsTheHomeScreen) {
    LogIn();
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(server.UsersIn("Ludara"), 1u);
    EXPECT_TRUE(FramesUntil([this] { return server.UsersIn("LudaraFriends") == 1; }))
        << "the friends zone logs in with the token too";
    EXPECT_FALSE(Friends().isInGameTemp);
    EXPECT_EQ(Count("[TavoSFS.OnEventResponse] Successfully Connected"), 1u);
}

TEST_F(LobbyTest, JoiningARoomShowsItsWaitingScreenAndLeavingItComesHome) {
    LogIn();
    std::vector<std::size_t> lists;
    Lobby().OnRoomUserListUpdate.Subscribe([&lists](const std::vector<Tavo::Wire::User>& users) { lists.push_back(users.size()); });
    Engine::View& avatarLayer = MakeView("AvatarTopLayer");
    avatarLayer.color = Engine::Color{1, 0, 0, 1};

    Lobby().PlayRankedRequest();
    EXPECT_TRUE(OverlayShown());
    ASSERT_TRUE(ServerGot("playRanked"));
    JoinRoom("R_3");
    ASSERT_TRUE(FramesUntil([this] { return menu.screens.size() == 2; }));
    EXPECT_EQ(menu.screens.back(), "ScreenRoom");
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(lists, std::vector<std::size_t>{1});
    EXPECT_EQ(Lobby().UserList().at(0).name, "ana");
    EXPECT_TRUE(Friends().isInGameTemp);

    const int roomId = Lobby().LastJoinedRoom()->id;
    Lobby().ExitRoomRequest();
    EXPECT_TRUE(OverlayShown());
    ASSERT_TRUE(ServerGot("exitRoom"));
    Ask("leaveRoom", Object{{"id", roomId}});
    ASSERT_TRUE(FramesUntil([this] { return menu.screens.size() == 3; }));
    EXPECT_EQ(menu.screens.back(), "ScreenMainMenu");
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Friends().isInGameTemp);
    EXPECT_EQ(avatarLayer.color, Engine::Color::White()) << "the room's tint is undone";

    JoinRoom("P_4");
    ASSERT_TRUE(FramesUntil([this] { return menu.screens.size() == 4; }));
    EXPECT_EQ(menu.screens.back(), "ScreenRoomFriends");
}

TEST_F(LobbyTest, ARoomOfNeitherKindIsLoggedAndChangesNoScreen) {
    LogIn();
    JoinRoom("lobby");
    const std::string error = "!!! ERRO !!! TavoSFS - OnEventResponse: nome da sala não começa com R_ ou P_";
    ASSERT_TRUE(FramesUntil([&] { return Count(error) == 1; }));
    EXPECT_EQ(menu.screens.size(), 1u);
}

TEST_F(LobbyTest, WithoutTheMainMenuAJoinOnlyHidesTheOverlay) {
    LogIn();
    Tavo::LobbyMenu::Unregister(menu);
    int lists = 0;
    Lobby().OnRoomUserListUpdate.Subscribe([&lists](const std::vector<Tavo::Wire::User>&) { ++lists; });
    Lobby().JoinPrivateRequest("P_9");
    JoinRoom("P_9");
    ASSERT_TRUE(FramesUntil([this] { return Lobby().LastJoinedRoom() != nullptr; }));
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(lists, 0);
    EXPECT_FALSE(Friends().isInGameTemp);
    runner.RunSeconds(6);
    EXPECT_EQ(runtime.FindObjectOfType<PopupMessage>(), nullptr) << "the join cancelled the time-out";
}

TEST_F(LobbyTest, APrivateJoinWithNoRoomEndsInTheErrorPopupAfterFiveSeconds) {
    LogIn();
    Lobby().JoinPrivateRequest("P_gone");
    ASSERT_TRUE(ServerGot("joinPrivate"));
    EXPECT_EQ(received.All().back().second.GetString("r"), "P_gone");
    runner.RunSeconds(4.8);
    EXPECT_EQ(runtime.FindObjectOfType<PopupMessage>(), nullptr);
    runner.RunSeconds(0.4);
    PopupMessage* popup = runtime.FindObjectOfType<PopupMessage>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textTitle->text, "ERRO");
    EXPECT_EQ(popup->textMessage->text, TavoSFS::kJoinError);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(LobbyTest, RequestsCarryTheirParametersAndOnlySomeShowTheOverlay) {
    LogIn();
    JoinRoom("P_5");
    ASSERT_TRUE(FramesUntil([this] { return menu.screens.size() == 2; }));
    struct Step {
        std::function<void()> send;
        std::string cmd;
        bool overlay;
    };
    const Step steps[] = {
        {[] { Lobby().KickPrivateRequest(42); }, "kick", false},
        {[] { Lobby().DeclineReconnect("R_1"); }, "declineReconnect", false},
        {[] { Lobby().AbandonMatchRequest(); }, "abandon", false},
        {[] { Lobby().CreatePrivateRequest(); }, "createPrivate", true},
        {[] { Lobby().PlayPrivateRequest(); }, "start", true},
        {[] { Lobby().AcceptReconnect("R_1"); }, "acceptReconnect", true},
    };
    for (const Step& step : steps) {
        WaitingOverlay::Shared().HideWaitingAnim();
        step.send();
        EXPECT_EQ(OverlayShown(), step.overlay) << step.cmd;
        ASSERT_TRUE(ServerGot(step.cmd)) << step.cmd;
    }
    for (const auto& [cmd, params] : received.All()) {
        if (cmd == "kick") {
            EXPECT_EQ(params.GetInt("p"), 42);
        } else if (cmd == "declineReconnect" || cmd == "acceptReconnect") {
            EXPECT_EQ(params.GetString("r"), "R_1");
        }
    }
}

TEST_F(LobbyTest, CountdownsAndChatAreRelayed) {
    LogIn();
    std::vector<int> counts;
    Lobby().OnCountdownUpdate.Subscribe([&counts](int cd) { counts.push_back(cd); });
    ServerSays("cdu", Object{{"cd", 7}});
    ServerSays("cdu", Object{{"cd", -1}});
    ASSERT_TRUE(FramesUntil([&] { return counts.size() == 2; }));
    EXPECT_EQ(counts, (std::vector<int>{7, -1})) << "a negative value passes unchanged";

    JoinRoom("R_6");
    ASSERT_TRUE(FramesUntil([this] { return Lobby().LastJoinedRoom() != nullptr; }));
    Ask("vars", Object{{"color", 3}});
    std::string said;
    Tavo::Ludara::MatchColor colour;
    Lobby().OnPublicMessage.Subscribe(
        [&](const Tavo::Wire::User& sender, const Tavo::Ludara::MatchColor& c, const std::string& text) {
            said = sender.name + ": " + text;
            colour = c;
        });
    runner.RunSeconds(0.2);
    Lobby().PublicMessageRequest("oi");
    ASSERT_TRUE(FramesUntil([&] { return !said.empty(); }));
    EXPECT_EQ(said, "ana: oi");
    EXPECT_EQ(colour, Tavo::Ludara::LudaraColor::RED().color) << "colour number 3 of the named table";
}

TEST_F(LobbyTest, TheServersCoinsFollowTheEnergyRule) {
    LogIn();
    Globals::SetPlayerCoins(9);
    Globals::hasTakenCoinsFalsely = true;
    Ask("vars", Object{{"coins", 12}});
    ASSERT_TRUE(FramesUntil([] { return Globals::playerCoins() == Platform::Json::Decimal(11); }));
    Globals::hasTakenCoinsFalsely = false;
    Ask("vars", Object{{"coins", 5}});
    ASSERT_TRUE(FramesUntil([] { return Globals::playerCoins() == Platform::Json::Decimal(5); }));
}

TEST_F(LobbyTest, TheServersRefusalsEndInTheirPopups) {
    LogIn();
    Lobby().PlayRankedRequest();
    ServerSays("errorJoinRoom");
    ASSERT_TRUE(FramesUntil([this] { return menu.refusals == 1; }));
    EXPECT_FALSE(OverlayShown());

    WaitingOverlay::Shared().ShowWaitingAnim("");
    ServerSays("cantReconnect");
    ASSERT_TRUE(FramesUntil([this] { return runtime.FindObjectOfType<PopupMessage>() != nullptr; }));
    PopupMessage* popup = runtime.FindObjectOfType<PopupMessage>();
    EXPECT_EQ(popup->textTitle->text, "RECONECTAR");
    EXPECT_EQ(popup->textMessage->text, "Essa partida já acabou, não é possível se reconectar.");
    EXPECT_FALSE(OverlayShown());
}

TEST_F(LobbyTest, TheReconnectOfferSendsTheAnswerForItsRoom) {
    LogIn();
    ServerSays("canReconnect", Object{{"roomName", "R_12"}});
    ASSERT_TRUE(FramesUntil([this] { return runtime.FindObjectOfType<PopupMessage>() != nullptr; }));
    PopupMessage* popup = runtime.FindObjectOfType<PopupMessage>();
    EXPECT_EQ(popup->textMessage->text, "Você tem uma partida em andamento.\nDeseja se reconectar?");
    popup->OnClickYes();
    ASSERT_TRUE(ServerGot("acceptReconnect"));
    EXPECT_EQ(received.All().back().second.GetString("r"), "R_12");
    EXPECT_TRUE(OverlayShown());
}

TEST_F(LobbyTest, ALoginRefusalEndsBothSessionsAndOpensLogin) {
    Globals::playerToken = "stale";
    SFS::CreateAndConnect();
    ASSERT_TRUE(FramesUntil([this] { return runtime.scenes().activeScene() == "Login"; }));
    EXPECT_FALSE(SFS::Ludara);
    EXPECT_TRUE(menu.screens.empty());
}

} // namespace
