/*
 * Makes the main menu available as a scene and builds its view tree on demand. Registration stores
 * the templates, the build function and the session callbacks. The build then nests canvas,
 * controller, screen area and header, and ties the back button to the controller.
 */
#include "online/menu/MainMenuScene.h"

#include "app/mainmenu/MainMenuController.h"
#include "app/scenes/SceneNames.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "net/session/SFS.h"
#include "online/menu/MainMenuTemplates.h"
#include "ui/Buttons.h"
#include "ui/Palette.h"

namespace Tavo::Ludara {

void MainMenuScene::Register(Engine::Runtime& runtime) {
    MainMenuTemplates::Register(runtime.templates());
    runtime.scenes().Register(SceneNames::kMainMenu, Build);
    // The controller reaches the game session through these three callbacks.
    MainMenuController::sessions = {.exists = [] { return static_cast<bool>(SFS::Ludara); },
                                    .connect = [] { SFS::CreateAndConnect(); },
                                    .disconnect = [] { SFS::Disconnect(); }};
}

void MainMenuScene::Build(Engine::View& sceneRoot) {
    Engine::View& canvas = Engine::Fill(sceneRoot, "CanvasMainMenu");
    canvas.tag = kCanvasTag;
    canvas.color = Palette::kNavy;
    canvas.AddComponent<Engine::Image>();
    auto& controller = canvas.AddComponent<MainMenuController>();
    Engine::View& screens = Engine::Fill(canvas, "Screens");
    screens.tag = MainMenuController::kScreensTag;
    Engine::View* header = canvas.runtime().templates().Create(MainMenuTemplates::kHeader, &canvas);
    // When no header comes back from the template, the back button goes straight onto the canvas.
    Ui::BackButton(header != nullptr ? *header : canvas, "OnClickVoltar", controller, [&controller] { controller.OnClickVoltar(); });
}

} // namespace Tavo::Ludara
