// The whole match screen in the middle of a round, built from every panel's template and driven
// by a controller written for the test: three players, a hint open, points on the strip, the
// category banner settled. Saves match-screen.png next to the test for a person to look at (it
// is the picture in docs/match.png) and checks that every panel is on screen where it belongs.

#include <gtest/gtest.h>

#include "engine/automation/ViewInspector.h"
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
#include "match/players/TestMatch.h"

namespace {

using namespace Tavo::Ludara;
using Engine::Automation::ViewInspector;

class MatchScreen : public MatchTesting::MatchTest {
public:
    template <typename T>
    T& Make(const char* templateName) {
        Engine::View* root = runtime.templates().Create(templateName);
        EXPECT_NE(root, nullptr) << templateName;
        T* component = root->GetComponentInChildren<T>(true);
        EXPECT_NE(component, nullptr) << templateName;
        return *component;
    }

    void Build() {
        target->Resize(1920, 1080);
        presenter.clearColor = Engine::Color::FromBytes(0, 52, 82);
        SetUpMatch({{0, "ANA", 0}, {1, "BETO", 2}, {2, "CAIO", 4}}, 3, 0);
        const char* texts[] = {"Sou uma cidade.", "Fico no hemisfério sul.", "Fui fundada no século XVI.",
                               "Tenho mais de dez milhões de habitantes.", "Meu estado tem o meu nome.",
                               "Sou a maior cidade do meu país.", "Tenho uma avenida famosa.", "Garoa é comigo."};
        for (std::uint8_t i = 0; i < 8; ++i) state->hints[i] = Hint(i, texts[i], HintType::Normal);
        state->currentPlayer = state->GetPlayer(0);
        state->GetPlayer(1)->points = 2;
        state->GetPlayer(2)->points = 1;

        PlayerStripTemplate::Register(runtime.templates());
        SubheaderTemplate::Register(runtime.templates());
        GameHeaderTemplate::Register(runtime.templates());
        HintsPanelTemplate::Register(runtime);
        HintViewerPanelTemplate::Register(runtime);
        InputFieldPanelTemplate::Register(runtime.templates());

        strip = &Make<PlayerStrip>("PlayerStrip");
        subheader = &Make<Subheader>("Subheader");
        Make<Engine::Component>("GameHeader");
        hints = &Make<HintsPanel>(HintsPanelTemplate::kNameLocal);
        viewer = &Make<HintViewerPanel>(HintViewerPanelTemplate::kName);
        guess = &Make<InputFieldPanel>(InputFieldPanelTemplate::kName);
        controller->hintsPanel = hints;
        controller->hintViewerPanel = viewer;
        Frame();

        // What the same-device match does when its first round starts.
        strip->StripAnim(0);
        strip->view().anchoredPosition.y = -183;
        subheader->UpdateSubheader(CategoryType::Place, false, false);
        hints->StartRoutine(hints->Show(false));
        guess->view().SetLocalPosition({guess->view().LocalPosition().x, -349, 0});
        guess->UpdateInputStatus(InputFieldPanel::InputStatusType::Enabled);
        // Between the banner and the guess panel: the buttons, then the open hint's card.
        hints->view().SetLocalPosition({0, -20, 0});
        hints->view().localScale = {0.8f, 0.8f, 1};
        viewer->view().SetLocalPosition({0, -192, 0});
        viewer->view().localScale = {0.45f, 0.45f, 1};
        viewer->view().AddAlphaGroup().alpha = 1;
        Wait(6);  // cards in, banner settled, hint buttons turned in

        for (int i = 0; i < 8; ++i) hints->UpdateClue(i, HintsPanel::ClueStatus::Requestable);
        hints->UpdateClue(0, HintsPanel::ClueStatus::EnabledSeen);
        hints->UpdateClue(1, HintsPanel::ClueStatus::EnabledSeen);
        hints->SelectHint(*state->hints[2]);
        state->isHintSelected = true;
        strip->UpdatePointsDisconnect();
        Wait(1.5);
    }

    PlayerStrip* strip = nullptr;
    Subheader* subheader = nullptr;
    HintsPanel* hints = nullptr;
    HintViewerPanel* viewer = nullptr;
    InputFieldPanel* guess = nullptr;
};

TEST_F(MatchScreen, MidRoundEveryPanelIsOnScreen) {
    Build();
    EXPECT_TRUE(target->SavePng("match-screen.png"));
    for (const Engine::View* panel :
         {&strip->view(), subheader->panelCategory.Get(), &hints->view(), &viewer->view(), &guess->view()}) {
        ASSERT_NE(panel, nullptr);
        SCOPED_TRACE(panel->name);
        EXPECT_EQ(ViewInspector::WhyHidden(runtime, *panel), std::nullopt);
    }
    EXPECT_EQ(hints->StatusOf(2), HintsPanel::ClueStatus::Selected);
    EXPECT_TRUE(viewer->isActive) << "the open hint is shown";
}

} // namespace
