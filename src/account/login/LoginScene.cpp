#include "account/login/LoginScene.h"

#include "account/login/LoginPanel.h"
#include "account/login/LoginPanelTemplate.h"
#include "app/scenes/SceneNames.h"
#include "app/waiting/WaitingOverlayTemplate.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "ui/Buttons.h"
#include "ui/Palette.h"

namespace Tavo::Ludara::LoginScene {

void Register(Engine::Runtime& runtime) {
    LoginPanelTemplate::Register(runtime.templates());
    WaitingOverlayTemplate::Register(runtime.templates());
    runtime.scenes().Register(SceneNames::kLogin, Build);
}

void Build(Engine::View& sceneRoot) {
    Engine::View& screen = Engine::Fill(sceneRoot, "CanvasLogin");
    screen.color = Palette::kNavy;
    screen.AddComponent<Engine::Image>();
    Engine::View* panelView = sceneRoot.runtime().templates().Create(LoginPanelTemplate::kName, &screen);
    if (panelView == nullptr) return;
    LoginPanel& panel = *panelView->GetComponent<LoginPanel>();
    Ui::BackButton(screen, "OnClickBack", panel, [&panel] { panel.OnClickBack(); });
}

} // namespace Tavo::Ludara::LoginScene
