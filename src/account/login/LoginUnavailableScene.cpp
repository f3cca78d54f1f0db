#include "account/login/LoginUnavailableScene.h"

#include "app/scenes/ChangeScene.h"
#include "app/scenes/SceneNames.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "ui/Notice.h"
#include "ui/Palette.h"

namespace Tavo::Ludara::LoginUnavailableScene {


void Register(Engine::Runtime& runtime) { runtime.scenes().Register(SceneNames::kLogin, Build); }

void Build(Engine::View& sceneRoot) {
    Engine::View& screen = Engine::Fill(sceneRoot, "LoginUnavailable");
    screen.color = Palette::kNavy;
    screen.AddComponent<Engine::Image>();

    const Ui::NoticeViews notice = Ui::Notice(screen, "panel", kTitle, kMessage, kBackCaption);
    notice.button.AddComponent<ChangeScene>().sceneName = SceneNames::kChooseMode;
}

} // namespace Tavo::Ludara::LoginUnavailableScene
