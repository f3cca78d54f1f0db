#include "app/mainmenu/MainMenuController.h"

#include <stdexcept>

#include "app/audio/Audio.h"
#include "app/globals/Globals.h"
#include "app/popups/PopupManager.h"
#include "app/popups/PopupMessage.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/SceneNames.h"
#include "engine/core/Runtime.h"
#include "engine/core/View.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {

void MainMenuController::Awake() { Instance = this; }

void MainMenuController::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

// The lobby's zone login shows the home screen once connected; a client without a game-zone
// session to connect (none is registered) shows it at once.
void MainMenuController::Start() {
    if (sessions.exists && sessions.exists()) {
        ChangeScreen(kHomeScreen);
        return;
    }
    if (sessions.connect) sessions.connect();
    if (!sessions.exists || !sessions.exists()) {
        Platform::Log::Info("[MainMenuController] no game-zone session: showing the home screen without the lobby");
        ChangeScreen(kHomeScreen);
    }
}

void MainMenuController::ChangeScreen(std::string_view screenName) {
    Engine::Runtime& runtime = view().runtime();
    Engine::View* screens = runtime.FindWithTag(kScreensTag);
    if (screens == nullptr) throw std::runtime_error(kMissingScreensError);
    if (Engine::View* old = currentScreen.Get()) Engine::Destroy(*old);
    currentScreen = runtime.templates().Create(screenName, screens);
}

void MainMenuController::ShowPopupMessageRoomEnterError() {
    PopupMessage* message = PopupMessage::Open();
    if (message == nullptr) return;
    message->Configure(kRoomEnterErrorTitle, kRoomEnterErrorText, [] { PopupManager::instance().ClosePopup(false); });
}

void MainMenuController::OnClickVoltar() {
    Kelto::Audio::Play("Click");
    Globals::ResetPlayerAtLogout();
    if (sessions.disconnect) sessions.disconnect();
    SceneManager::instance().ChangeScene(SceneNames::kChooseMode, true);
}

} // namespace Tavo::Ludara
