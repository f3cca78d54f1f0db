#include "account/login/LoginUnavailableScene.h"

#include "app/scenes/ChangeScene.h"
#include "app/scenes/SceneNames.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "ui/Buttons.h"
#include "ui/Label.h"
#include "ui/Metrics.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"

namespace Tavo::Ludara::LoginUnavailableScene {


void Register(Engine::Runtime& runtime) { runtime.scenes().Register(SceneNames::kLogin, Build); }

void Build(Engine::View& sceneRoot) {
    Engine::View& screen = Engine::Fill(sceneRoot, "LoginUnavailable");
    screen.color = Palette::kNavy;
    screen.AddComponent<Engine::Image>();

    Engine::View& panel = Engine::Place(screen, "panel", {0, 0}, {1100, 560});
    Ui::AddRounded(panel, Palette::kPanel, Ui::Metrics::kPanelCorner);
    Ui::Label(panel, "textTitle", {0, 190}, {1000, 90}, kTitle, {.fontSize = 64, .bold = true, .wrap = false});
    Ui::Label(panel, "textMessage", {0, 20}, {960, 200}, kMessage, {.fontSize = 34, .wrap = false});

    Engine::View& back = Ui::PrimaryButton(panel, "OnClickBt", {0, -180}, kBackCaption);
    back.AddComponent<ChangeScene>().sceneName = SceneNames::kChooseMode;
}

} // namespace Tavo::Ludara::LoginUnavailableScene
