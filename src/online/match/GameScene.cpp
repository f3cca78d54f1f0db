#include "online/match/GameScene.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Placement.h"
#include "match/answer/AnswerPopupTemplates.h"
#include "match/answer/PopupRightAnswer.h"
#include "match/answer/PopupWrongAnswer.h"
#include "match/endgame/EndGameTemplate.h"
#include "match/guess/InputFieldPanel.h"
#include "match/guess/InputFieldPanelTemplate.h"
#include "match/header/GameHeader.h"
#include "match/header/Subheader.h"
#include "match/hints/HintViewerPanel.h"
#include "match/hints/HintsPanel.h"
#include "match/hints/HintsPanelTemplate.h"
#include "match/players/PlayerStrip.h"
#include "match/scene/MatchSceneParts.h"
#include "online/cards/CardsTemplates.h"
#include "online/cards/PopupGuessAnytime.h"
#include "online/cards/PopupPowerUp.h"
#include "online/cards/PowerUpPanel.h"
#include "online/chat/ChatPanel.h"
#include "online/chat/ChatPanelTemplate.h"
#include "online/match/GameController.h"
#include "online/roulette/RouletteTemplate.h"
#include "online/specialhints/PopUpDicaEspecial.h"
#include "online/specialhints/SpecialHintTemplates.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"
#include "widgets/Tooltip.h"
#include "widgets/TooltipTemplate.h"

namespace Tavo::Ludara::GameScene {
namespace {

using MatchSceneParts::Holder;
using MatchSceneParts::Make;

// The clock comes down beside the banner, over the viewer.
constexpr Engine::Vec3 kTimerHolder{600, 0, 0};
constexpr Engine::Vec2 kTimerSize{180, 84};
// The card tray in the bottom left corner, under the guess panel.
constexpr Engine::Vec3 kPowerUpHolder{-560, 40, 0};
constexpr float kPowerUpScale = 0.7f;

// The turn clock: an orange rim around the seconds left.
void BuildTimer(Engine::View& root) {
    root.sizeDelta = kTimerSize;
    Ui::AddRoundedBackdrop(root, Palette::kOrange, 24);
    Engine::View& face = Engine::Fill(root, "face", 5);
    Ui::AddRoundedBackdrop(face, Palette::kNavy, 20);
    Engine::View& text = Engine::Fill(face, "timerText");
    Ui::AddLabel(text, GameController::ClockText(0), {.fontSize = 48, .bold = true, .wrap = false});
}

// The card tray, the special-hint popup, the out-of-turn guess popup, the card notice (over the
// board and the answer popups) and the chat, last so that it covers the screen when open.
void BuildCardWidgets(Engine::TemplateRegistry& templates, Engine::View& canvasGame, GameController& controller) {
    controller.powerUpPanel = Make<PowerUpPanel>(templates, PowerUpPanel::kTemplateName,
                                                 Holder(canvasGame, "powerUpPanelHolder", kPowerUpHolder));
    // Scaled on its own view, so the controller's slide keeps its distances.
    if (controller.powerUpPanel) controller.powerUpPanel->view().localScale = {kPowerUpScale, kPowerUpScale, 1};
    controller.scriptPopupDicaEspecial = Make<PopUpDicaEspecial>(templates, PopUpDicaEspecial::kTemplateName, canvasGame);
    controller.scriptPopupGuessAnytime = Make<PopupGuessAnytime>(templates, PopupGuessAnytime::kTemplateName, canvasGame);
    controller.scriptPopupPowerUp = Make<PopupPowerUp>(templates, PopupPowerUp::kTemplateName, canvasGame);
    controller.chatPanel = Make<ChatPanel>(templates, ChatPanel::kTemplateName, canvasGame);
}

void BuildMatchScreen(Engine::TemplateRegistry& templates, Engine::View& canvasGame, GameController& controller) {
    templates.Create(GameHeader::kTemplateName, &canvasGame);

    const MatchSceneParts::HintsAndViewer board = MatchSceneParts::BuildHintsAndViewer(templates, canvasGame, HintsPanelTemplate::kName);
    controller.hintsPanel = board.hints;
    // Shrunk as well as transparent: a round's start grows it.
    if (board.viewer != nullptr) board.viewer->view().localScale = {0, 0, 1};
    controller.hintViewerPanel = board.viewer;

    if (Engine::View* timer = templates.Create(kTimerTemplate, &Holder(canvasGame, "timerHolder", kTimerHolder))) {
        controller.bgTimer = timer;
        if (Engine::View* text = timer->FindDescendant("timerText")) controller.timerText = text->GetComponent<Engine::Text>();
    }
    controller.inputFieldPanel = Make<InputFieldPanel>(templates, InputFieldPanelTemplate::kName, canvasGame);
    PlayerStrip* strip = Make<PlayerStrip>(templates, PlayerStrip::kTemplateName, canvasGame);
    if (strip != nullptr) strip->openProfile = [watch = controller.Watch(), &controller](int idTavo) {
        if (watch.Alive()) controller.OpenProfile(idTavo);
    };
    controller.playerStrip = strip;
    // Over the board, under the answer popups: the grown banner of a new round covers the panels.
    controller.subheader = Make<Subheader>(templates, Subheader::kTemplateName, canvasGame);
    controller.scriptPopupWrongAnswer = Make<PopupWrongAnswer>(templates, AnswerPopupTemplates::kWrongName, canvasGame);
    controller.scriptPopupRightAnswer = Make<PopupRightAnswer>(templates, AnswerPopupTemplates::kRightName, canvasGame);
    BuildCardWidgets(templates, canvasGame, controller);
}

} // namespace

void Register(Engine::Runtime& runtime) {
    MatchSceneParts::RegisterTemplates(runtime);
    Engine::TemplateRegistry& templates = runtime.templates();
    templates.Register(kTimerTemplate, &BuildTimer);
    CardsTemplates::Register(templates);
    SpecialHintTemplates::Register(templates);
    RouletteTemplate::Register(templates);
    ChatPanelTemplate::Register(templates);
    TooltipTemplate::Register(runtime);
    runtime.scenes().Register(GameController::kSceneName, Build);
}

void Build(Engine::View& sceneRoot) {
    Engine::TemplateRegistry& templates = Engine::Runtime::Current().templates();
    Engine::View& controllerView = sceneRoot.CreateChild("GameController");
    auto& controller = controllerView.AddComponent<GameController>();

    Engine::View& canvasGame = Engine::Fill(sceneRoot, "canvasGame");
    canvasGame.AddAlphaGroup();
    BuildMatchScreen(templates, canvasGame, controller);
    controller.canvasGame = &canvasGame;
    controller.canvasGroup = &canvasGame;

    if (Engine::View* canvasEndGame = templates.Create(EndGameTemplate::kName, &sceneRoot)) {
        canvasEndGame->name = "canvasEndGame";
        canvasEndGame->SetActive(false);
        controller.canvasEndGame = canvasEndGame;
    }
    // Over everything: the card tray's help shows its tooltips here.
    Engine::Stretch(sceneRoot.CreateChild(Tooltip::kRootName));
}

} // namespace Tavo::Ludara::GameScene
