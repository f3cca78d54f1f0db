#pragma once
// The scene "MainMenu" as the client builds it, on the headless presentation layer at 1920x1080,
// with a fresh data folder, the state of a player just logged in, the popup frame, and a canned
// web API for the clan answers. No game-server session exists, so the home screen is shown at once.

#include <chrono>
#include <functional>
#include <thread>

#include "app/globals/Globals.h"
#include "app/mainmenu/MainMenuController.h"
#include "app/popups/PopupManager.h"
#include "app/popups/PopupMessage.h"
#include "app/popups/PopupTemplates.h"
#include "app/version/VersionController.h"
#include "app/waiting/WaitingOverlayTemplate.h"
#include "engine/core/Runtime.h"
#include "engine/render/PresentationFixture.h"
#include "engine/ui/Placement.h"
#include "net/webapi/CannedWebApi.h"
#include "online/menu/Header.h"
#include "online/menu/MainMenuScene.h"
#include "online/menu/ScreenMainMenuLudara.h"
#include "platform/storage/TempDataFolder.h"
#include "support/RealTimeFrames.h"

namespace MainMenuTesting {

using namespace Tavo::Ludara;

// The clan "Lobos" with shield 12.
inline Cla Lobos() {
    Cla clan;
    clan.Id = 8;
    clan.Nome = "Lobos";
    clan.Tag = "LOB";
    clan.IdEscudo = 12;
    return clan;
}

class MainMenuTest : public EngineTesting::PresentationTest {
public:
    static constexpr std::chrono::seconds kPatience{20};

    StorageTest::TempDataFolder data;
    WebApiTesting::CannedWebApi api;

    MainMenuTest() {
        Globals::RestoreInitialState();
        VersionController::RestoreInitialState();
        VersionController::URL_START_WEB_API = api.BaseUrl();
        MainMenuController::banTimer = 0;
        target->Resize(1920, 1080);
        PopupTemplates::Register(runtime.templates());
        WaitingOverlayTemplate::Register(runtime.templates());
        MainMenuScene::Register(runtime);
        Globals::playerNickname = "ana";
        Globals::playerAvatarUrl = "Photo07.jpg";
        Globals::gameQuickplayCost = 5;
        Globals::gameMaxCoins = 60;
        Globals::playerLevel.IdNivel = 3;
        Globals::playerPatent = 2;
        Globals::SetPlayerCoins(30);
    }
    ~MainMenuTest() override {
        MainMenuController::banTimer = 0;
        VersionController::RestoreInitialState();
        Globals::RestoreInitialState();
    }

    void OpenScene() {
        Engine::View& root = MakeView("Scene");
        Engine::Stretch(root);
        MainMenuScene::Build(root);
        Frame(3);
    }

    ScreenMainMenuLudara& Home() { return *runtime.FindObjectOfType<ScreenMainMenuLudara>(); }
    Header& TheHeader() { return *runtime.FindObjectOfType<Header>(); }
    static std::string TextOf(const Engine::Weak<Engine::Text>& text) { return text.Get() != nullptr ? text->text : "<none>"; }

    PopupMessage* OpenMessage() { return runtime.FindObjectOfType<PopupMessage>(); }

    void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }

    // Runs frames until `done` holds, with real time passing for the HTTP worker.
    bool RunUntil(const std::function<bool()>& done) {
        return TestSupport::FramesUntil([this] { Frame(); }, done, kPatience);
    }
};

} // namespace MainMenuTesting
