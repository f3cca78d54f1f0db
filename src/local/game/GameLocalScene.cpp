#include "local/game/GameLocalScene.h"

#include "app/scenes/ChangeScene.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Placement.h"
#include "local/game/LocalGameController.h"
#include "match/answer/AnswerPopupTemplates.h"
#include "match/answer/PopupNoWinner.h"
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
#include "ui/Notice.h"

namespace Tavo::Ludara::GameLocalScene {
namespace {

using MatchSceneParts::Make;

void BuildMatchScreen(Engine::TemplateRegistry& templates, Engine::View& canvasGame, LocalGameController& controller) {
    templates.Create(GameHeader::kTemplateName, &canvasGame);

    const MatchSceneParts::HintsAndViewer board = MatchSceneParts::BuildHintsAndViewer(templates, canvasGame, HintsPanelTemplate::kNameLocal);
    controller.hintsPanel = board.hints;
    controller.hintViewerPanel = board.viewer;

    InputFieldPanel* guess = Make<InputFieldPanel>(templates, InputFieldPanelTemplate::kName, canvasGame);
    if (guess != nullptr) {
        guess->view().SetLocalPosition({guess->view().LocalPosition().x, LocalGameController::kGuessHiddenY, 0});
        if (guess->buttonSkipTurn) controller.btSkipTurn = &guess->buttonSkipTurn->view();
    }
    controller.inputFieldPanel = guess;
    controller.playerStrip = Make<PlayerStrip>(templates, PlayerStrip::kTemplateName, canvasGame);
    // Over the board, under the answer popups: the grown banner of a new round covers the live
    // panels instead of showing through them.
    controller.subheader = Make<Subheader>(templates, Subheader::kTemplateName, canvasGame);
    controller.scriptPopupWrongAnswer = Make<PopupWrongAnswer>(templates, AnswerPopupTemplates::kWrongName, canvasGame);
    controller.scriptPopupRightAnswer = Make<PopupRightAnswer>(templates, AnswerPopupTemplates::kRightName, canvasGame);
    controller.scriptPopupNoWinner = Make<PopupNoWinner>(templates, AnswerPopupTemplates::kNoWinnerName, canvasGame);
}

// Shown instead of the match when the scene opens without one, so the player is not left on an
// empty board.
Engine::View& BuildNoMatchNotice(Engine::View& sceneRoot) {
    const Ui::NoticeViews notice = Ui::Notice(sceneRoot, "panelNoMatch", kNoMatchTitle, kNoMatchMessage, kNoMatchBackCaption);
    notice.button.AddComponent<ChangeScene>().sceneName = LocalGameController::kReturnScene;
    notice.panel.SetActive(false);
    return notice.panel;
}

} // namespace

void Register(Engine::Runtime& runtime) {
    MatchSceneParts::RegisterTemplates(runtime);
    runtime.scenes().Register(LocalGameController::kSceneName, Build);
}

void Build(Engine::View& sceneRoot) {
    Engine::TemplateRegistry& templates = Engine::Runtime::Current().templates();
    // Made first and filled last: its Start, which begins the match, then runs after every
    // panel has woken.
    Engine::View& controllerView = sceneRoot.CreateChild("GameController");
    auto& controller = controllerView.AddComponent<LocalGameController>();

    Engine::View& canvasGame = Engine::Fill(sceneRoot, "canvasGame");
    BuildMatchScreen(templates, canvasGame, controller);
    controller.canvasGame = &canvasGame;

    if (Engine::View* canvasEndGame = templates.Create(EndGameTemplate::kName, &sceneRoot)) {
        canvasEndGame->SetActive(false);
        controller.canvasEndGame = canvasEndGame;
    }
    controller.panelNoMatch = &BuildNoMatchNotice(sceneRoot);
}

} // namespace Tavo::Ludara::GameLocalScene
