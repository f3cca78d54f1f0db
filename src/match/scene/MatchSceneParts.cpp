#include "match/scene/MatchSceneParts.h"

#include "app/popups/PopupTemplates.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "match/answer/AnswerPopupTemplates.h"
#include "match/endgame/EndGameTemplate.h"
#include "match/guess/InputFieldPanel.h"
#include "match/guess/InputFieldPanelTemplate.h"
#include "match/header/GameHeaderTemplate.h"
#include "match/header/Subheader.h"
#include "match/header/SubheaderTemplate.h"
#include "match/hints/HintViewerPanel.h"
#include "match/hints/HintViewerPanelTemplate.h"
#include "match/hints/HintsPanel.h"
#include "match/hints/HintsPanelTemplate.h"
#include "match/players/PlayerStrip.h"
#include "match/players/PlayerStripTemplate.h"

namespace Tavo::Ludara::MatchSceneParts {
namespace {

using Engine::Ease;
namespace Tweens = Engine::Tweens;

constexpr Engine::Vec3 kHintsHolder{-675, -14, 0};
constexpr Engine::Vec3 kHintsAtTable{232, -86, 0};
constexpr Engine::Vec3 kViewerHolder{507, 148, 0};
constexpr Engine::Vec3 kViewerAtTable{0, -276, 0};
// The viewer at full size is a little taller than the room under the banner.
constexpr float kViewerHolderScale = 0.9f;

} // namespace

void RegisterTemplates(Engine::Runtime& runtime) {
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
}

Engine::View& Holder(Engine::View& parent, const char* name, Engine::Vec3 position, float scale) {
    Engine::View& holder = parent.CreateChild(name);
    holder.SetLocalPosition(position);
    holder.localScale = {scale, scale, 1};
    return holder;
}

HintsAndViewer BuildHintsAndViewer(Engine::TemplateRegistry& templates, Engine::View& canvasGame, const char* hintsTemplate) {
    HintsAndViewer made;
    made.hints = Make<HintsPanel>(templates, hintsTemplate, Holder(canvasGame, "hintsPanelHolder", kHintsHolder));
    if (made.hints != nullptr) made.hints->view().SetLocalPosition(kHintsAtTable);
    Engine::View& viewerHolder = Holder(canvasGame, "hintViewerHolder", kViewerHolder, kViewerHolderScale);
    made.viewer = Make<HintViewerPanel>(templates, HintViewerPanelTemplate::kName, viewerHolder);
    if (made.viewer != nullptr) {
        made.viewer->view().SetLocalPosition(kViewerAtTable);
        made.viewer->view().AddAlphaGroup().alpha = 0;
    }
    return made;
}

void HidePanels(const Panels& panels, float guessHiddenY) {
    if (PlayerStrip* strip = panels.strip.Get()) {
        Tweens::AnchorPosY(strip->view(), kStripHiddenY, kStripMoveSeconds).SetEase(Ease::InOutQuad);
    }
    if (HintsPanel* hints = panels.hints.Get()) hints->StartRoutine(hints->Hide());
    if (Subheader* subheader = panels.subheader.Get()) {
        if (Engine::View* category = subheader->panelCategory.Get()) Tweens::Scale(*category, 0, kHideSeconds).SetEase(Ease::InOutQuad);
        if (Engine::View* premium = subheader->panelPremium.Get()) premium->SetActive(false);
    }
    if (InputFieldPanel* guess = panels.guess.Get()) {
        Tweens::LocalMoveY(guess->view(), guessHiddenY, kHideSeconds).SetEase(Ease::InOutQuad);
        guess->HideMiniLoading();
    }
    if (HintViewerPanel* viewer = panels.viewer.Get()) {
        Tweens::Scale(viewer->view(), 0, kHideSeconds).SetEase(Ease::InOutQuad);
        Tweens::FadeGroup(viewer->view(), 0, kViewerFadeOutSeconds).SetEase(Ease::InOutQuad);
    }
}

} // namespace Tavo::Ludara::MatchSceneParts
