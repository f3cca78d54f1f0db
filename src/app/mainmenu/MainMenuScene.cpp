#include "app/mainmenu/MainMenuScene.h"

#include "app/audio/Audio.h"
#include "app/globals/Globals.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/SceneNames.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "ui/Buttons.h"
#include "ui/Label.h"
#include "ui/Metrics.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"

namespace Tavo::Ludara {

void MainMenuScene::Register(Engine::Runtime& runtime) { runtime.scenes().Register(SceneNames::kMainMenu, Build); }

void MainMenuScene::Build(Engine::View& sceneRoot) {
    Engine::View& screen = Engine::Fill(sceneRoot, "CanvasMainMenu");
    screen.color = Palette::kNavy;
    screen.AddComponent<Engine::Image>();
    auto& menu = screen.AddComponent<MainMenuScene>();
    Engine::View& card = Engine::Place(screen, "card", {0, 0}, {1100, 360});
    Ui::AddRounded(card, Palette::kPanel, Ui::Metrics::kPanelCorner);
    Ui::Label(card, "textName", {0, 50}, {1000, 100}, kGreeting + Globals::playerNickname,
              {.fontSize = 64, .bold = true, .wrap = false, .overflow = Engine::TextOverflow::Ellipsis});
    Ui::Label(card, "textSoon", {0, -70}, {1000, 60}, "A TELA INICIAL DO JOGO ONLINE CHEGA EM BREVE.",
              {.fontSize = 30, .wrap = false, .color = Palette::kMuted});
    Ui::BackButton(screen, "OnClickBack", menu, [&menu] { menu.OnClickBack(); });
}

void MainMenuScene::OnClickBack() {
    Kelto::Audio::Play("Click");
    SceneManager::instance().ChangeScene(SceneNames::kChooseMode, true);
}

} // namespace Tavo::Ludara
