#pragma once
// The lobby's handlers logged in as "ana" to the project's server, whose zone commands stand in
// for the lobby's: they record the lobby commands, join the named room (made on first use, with
// the room variable "owner"), leave a room, set the sender's own variables and say a command back.
// The main menu is its real controller, connecting the sessions when it starts, on screens that
// record their names as they are made (the rooms' own templates, where a test registers them). Frames run on simulated time.

#include <functional>
#include <mutex>
#include <thread>

#include "app/globals/Globals.h"
#include "app/mainmenu/MainMenuController.h"
#include "app/popups/PopupTemplates.h"
#include "app/records/Version.h"
#include "app/version/VersionController.h"
#include "app/waiting/WaitingOverlay.h"
#include "app/waiting/WaitingOverlayTemplate.h"
#include "engine/EngineFixture.h"
#include "net/client/GameClient.h"
#include "net/lobby/FriendsSFS.h"
#include "online/match/LudaraSFS.h"
#include "net/session/SFS.h"
#include "net/wire/Value.h"
#include "platform/core/AssetFolder.h"
#include "server/support/LogCapture.h"
#include "support/RealTimeFrames.h"
#include "tests/net/support/TestGameServer.h"
#include "tests/platform/storage/TempDataFolder.h"

namespace LobbyTesting {

using namespace std::chrono_literals;
using Tavo::SFS;
using Tavo::TavoSFS;
using Tavo::Ludara::Globals;
using Tavo::Ludara::WaitingOverlay;
using Tavo::Ludara::Server::ExtensionRequest;
using Tavo::Ludara::Server::Zone;
using Tavo::Wire::Object;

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

// The lobby's commands, recorded; the rooms the tests make answer them too ("start", "kick",
// and the match requests "h", "g", "ty").
inline Tavo::Ludara::Server::Extension Recorders(Received& received) {
    Tavo::Ludara::Server::Extension commands;
    for (const char* cmd : {"playRanked", "createPrivate", "joinPrivate", "exitRoom", "start", "kick",
                            "acceptReconnect", "declineReconnect", "abandon", "h", "g", "ty"}) {
        commands[cmd] = [&received](Zone&, const ExtensionRequest& request) { received.Add(request.cmd, request.params); };
    }
    return commands;
}

inline Tavo::Ludara::Server::Extension LobbyStandIns(Received& received) {
    Tavo::Ludara::Server::Extension commands = Recorders(received);
    commands["joinNamed"] = [&received](Zone& zone, const ExtensionRequest& request) {
        const std::string name = request.params.GetString("name").value_or("");
        const int owner = request.params.GetInt("owner").value_or(1);
        for (int id = 1;; ++id) {
            const auto room = zone.FindRoom(id);
            if (!room) {
                zone.JoinRoom(request.userId, zone.CreateRoom(name, Object{{"owner", owner}}, Recorders(received)));
                return;
            }
            if (room->name == name) {
                zone.JoinRoom(request.userId, id);
                return;
            }
        }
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
    // Several "say"s in one go, so that the client reads them in one frame.
    commands["sayAll"] = [](Zone& zone, const ExtensionRequest& request) {
        for (const Object& each : request.params.GetObjectArray("all").value_or(std::vector<Object>{})) {
            zone.SendExtension(request.userId, each.GetString("cmd").value_or(""), std::nullopt,
                               each.GetObject("params").value_or(Object{}));
        }
    };
    return commands;
}

class LobbyTest : public EngineTesting::EngineTest {
public:
    StorageTest::TempDataFolder dataFolder;
    Received received;
    NetTest::TestGameServer server{{}, LobbyStandIns(received)};
    ServerTest::LogCapture log;
    // The screens the main menu made, in order.
    std::vector<std::string> screens;
    std::vector<std::unique_ptr<Tavo::Net::GameClient>> guests;

    // Recording screens stand in for the waiting rooms unless `roomScreens` is false.
    explicit LobbyTest(bool roomScreens = true) {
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
        for (const char* name : {"ScreenMainMenu", "ScreenRoom", "ScreenRoomFriends"}) {
            if (!roomScreens && name != std::string("ScreenMainMenu")) continue;
            runtime.templates().Register(name, [this, name](Engine::View&) { screens.emplace_back(name); });
        }
        Tavo::Ludara::MainMenuController::sessions = {.exists = [] { return static_cast<bool>(SFS::Ludara); },
                                                      .connect = [] { SFS::CreateAndConnect(); },
                                                      .disconnect = [] { SFS::Disconnect(); }};
        Tavo::Ludara::MainMenuController::banTimer = 0;
        Engine::View& menuView = MakeView("CanvasMainMenu");
        MakeView("Screens", &menuView).tag = Tavo::Ludara::MainMenuController::kScreensTag;
        menuView.AddComponent<Tavo::Ludara::MainMenuController>();
    }
    ~LobbyTest() override {
        guests.clear();
        Tavo::Ludara::MainMenuController::sessions = {};
        SFS::Ludara = nullptr;
        SFS::Friends = nullptr;
    }

    bool FramesUntil(const std::function<bool()>& done) {
        return TestSupport::FramesUntil([this] { runner.RunFrames(1); }, done);
    }

    static Tavo::Ludara::MainMenuController* Menu() { return Tavo::Ludara::MainMenuController::Instance.Get(); }
    static TavoSFS& Lobby() { return *TavoSFS::Current(); }
    static Tavo::FriendsSFS& Friends() { return static_cast<Tavo::FriendsSFS&>(*SFS::Friends.Get()); }
    static bool OverlayShown() { return WaitingOverlay::Shared().IsShown(); }

    // The main menu's start connects both zones; the lobby then logs in.
    void LogIn() {
        ASSERT_TRUE(FramesUntil([] {
            const TavoSFS* lobby = TavoSFS::Current();
            return lobby != nullptr && lobby->sfs && lobby->sfs->MySelf() != nullptr;
        }));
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
    // Another player, over a client object of its own: logged in as `name`, its variables set,
    // seated in the named room.
    Tavo::Net::GameClient& Guest(const std::string& name, const Object& vars, const std::string& room) {
        auto& client = *guests.emplace_back(std::make_unique<Tavo::Net::GameClient>());
        client.Connect("127.0.0.1", server.port());
        const auto pump = [&client](const std::function<bool()>& done) {
            return TestSupport::FramesUntil([&client] { client.ProcessEvents(); }, done);
        };
        EXPECT_TRUE(pump([&client] { return client.IsConnected(); }));
        client.Login(name, NetTest::kPassword, "Ludara", {});
        EXPECT_TRUE(pump([&client] { return client.MySelf() != nullptr; }));
        client.SendExtension("vars", std::nullopt, vars);
        client.SendExtension("joinNamed", std::nullopt, Object{{"name", room}});
        EXPECT_TRUE(pump([&client] { return client.LastJoinedRoom() != nullptr; }));
        return client;
    }

    std::size_t Count(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& line : log.Lines()) n += line.find(text) != std::string::npos;
        return n;
    }
};

} // namespace LobbyTesting
