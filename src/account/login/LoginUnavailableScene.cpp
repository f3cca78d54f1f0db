#include "account/login/LoginUnavailableScene.h"

#include "app/scenes/ChangeScene.h"
#include "app/scenes/SceneNames.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/View.h"
#include "engine/gallery/GalleryKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"

namespace Tavo::Ludara::LoginUnavailableScene {

namespace Kit = Engine::GalleryKit;

void Register(Engine::Runtime& runtime) { runtime.scenes().Register(SceneNames::kLogin, Build); }

void Build(Engine::View& sceneRoot) {
    Engine::View& screen = Kit::Fill(sceneRoot, "LoginUnavailable");
    screen.color = Kit::kNavy;
    screen.AddComponent<Engine::Image>();

    Engine::View& panel = Kit::Place(screen, "panel", {0, 0}, {1100, 560});
    panel.color = Kit::kPanel;
    panel.AddComponent<Engine::Shape>().cornerRadius = 28;
    Kit::Label(panel, "textTitle", {0, 190}, {1000, 90}, kTitle, 64, true)
        .GetComponent<Engine::Text>()->alignH = Engine::TextAlignH::Center;
    auto* message = Kit::Label(panel, "textMessage", {0, 20}, {960, 200}, kMessage, 34).GetComponent<Engine::Text>();
    message->alignH = Engine::TextAlignH::Center;

    Engine::View& back = Kit::PrimaryButton(panel, "OnClickBt", {0, -180}, kBackCaption);
    back.AddComponent<ChangeScene>().sceneName = SceneNames::kChooseMode;
}

} // namespace Tavo::Ludara::LoginUnavailableScene
