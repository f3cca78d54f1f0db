#include "local/game/GameLocalScene.h"

#include "app/popups/PopupTemplates.h"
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
#include "match/header/GameHeaderTemplate.h"
#include "match/header/Subheader.h"
#include "match/header/SubheaderTemplate.h"
#include "match/hints/HintViewerPanel.h"
#include "match/hints/HintViewerPanelTemplate.h"
#include "match/hints/HintsPanel.h"
#include "match/hints/HintsPanelTemplate.h"
#include "match/players/PlayerStrip.h"
#include "match/players/PlayerStripTemplate.h"
#include "ui/Notice.h"

namespace Tavo::Ludara::GameLocalScene {
namespace {

// The hints panel and the hint viewer sit side by side between the banner and the guess panel,
// each in a holder of its own. Their own positions are those of a match at a table; a single
// player moves them within the same holders, up where the player strip would be.
constexpr Engine::Vec3 kHintsHolder{-675, -14, 0};
constexpr Engine::Vec3 kHintsAtTable{232, -86, 0};
constexpr Engine::Vec3 kViewerHolder{507, 148, 0};
constexpr Engine::Vec3 kViewerAtTable{0, -276, 0};
// The viewer at full size is a little taller than the room under the banner.
constexpr float kViewerHolderScale = 0.9f;

Engine::View& Holder(Engine::View& parent, const char* name, Engine::Vec3 position, float scale = 1) {
    Engine::View& holder = parent.CreateChild(name);
    holder.SetLocalPosition(position);
    holder.localScale = {scale, scale, 1};
    return holder;
}

template <typename T>
T* Make(Engine::TemplateRegistry& templates, const char* name, Engine::View& parent) {
    Engine::View* root = templates.Create(name, &parent);
    return root != nullptr ? root->GetComponentInChildren<T>(true) : nullptr;
}

void BuildMatchScreen(Engine::TemplateRegistry& templates, Engine::View& canvasGame, LocalGameController& controller) {
    templates.Create(GameHeader::kTemplateName, &canvasGame);

    HintsPanel* hints = Make<HintsPanel>(templates, HintsPanelTemplate::kNameLocal, Holder(canvasGame, "hintsPanelHolder", kHintsHolder));
    if (hints != nullptr) hints->view().SetLocalPosition(kHintsAtTable);
    controller.hintsPanel = hints;

    Engine::View& viewerHolder = Holder(canvasGame, "hintViewerHolder", kViewerHolder, kViewerHolderScale);
    HintViewerPanel* viewer = Make<HintViewerPanel>(templates, HintViewerPanelTemplate::kName, viewerHolder);
    if (viewer != nullptr) {
        viewer->view().SetLocalPosition(kViewerAtTable);
        viewer->view().AddAlphaGroup().alpha = 0;
    }
    controller.hintViewerPanel = viewer;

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
    Engine::TemplateRegistry& templates = runtime.templates();
    GameHeaderTemplate::Register(templates);
    SubheaderTemplate::Register(templates);
    HintsPanelTemplate::Register(runtime);
    HintViewerPanelTemplate::Register(runtime);
    InputFieldPanelTemplate::Register(templates);
    PlayerStripTemplate::Register(templates);
    AnswerPopupTemplates::Register(templates);
    EndGameTemplate::Register(templates);
    PopupTemplates::Register(templates);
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
