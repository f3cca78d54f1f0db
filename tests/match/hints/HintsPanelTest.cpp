// The hints panel on the real presentation layer, driven by a small match controller of the
// test's own: taps on the buttons, their five states through a round, the one-time setting, the
// turning in and out, and what the panel draws.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/audio/Audio.h"
#include "engine/render/PresentationFixture.h"
#include "match/controller/BaseGameController.h"
#include "match/hints/HintViewerPanel.h"
#include "match/hints/HintViewerPanelTemplate.h"
#include "match/hints/HintsPanel.h"
#include "match/hints/HintsPanelTemplate.h"
#include "platform/core/DataFolder.h"
#include "support/ScratchFolder.h"

namespace {

using namespace Tavo::Ludara;
using Status = HintsPanel::ClueStatus;

constexpr int kSlots = 20;

class TestState : public BaseGameState {
public:
    TestState() {
        players.push_back(std::make_shared<Player>(0, "ANA", Player::Colors[0]));
        players.push_back(std::make_shared<Player>(1, "BIA", Player::Colors[1]));
        thisPlayer = players[0];
        NextTurn(0);
    }
};

// Opens hints the way the online match does once the server answers, and records requests.
class TestController : public BaseGameController {
public:
    std::vector<int> requests;

    void HintRequest(std::uint8_t id) override { requests.push_back(id); }

    TestState& state() { return static_cast<TestState&>(*gameState); }

    void HintArrives(int id, const std::string& text) {
        const Hint hint(static_cast<std::uint8_t>(id), text, HintType::Normal);
        state().hints[static_cast<std::size_t>(id)] = hint;
        state().isHintSelected = true;
        if (hintsPanel->indexSelectedClue != -1) hintsPanel->UpdateClue(hintsPanel->indexSelectedClue, Status::EnabledSeen);
        hintsPanel->UpdateClue(id, Status::EnabledSeen);
        hintViewerPanel->HideCluePanel();
        hintsPanel->SelectHint(hint);
    }
    // The turn clock's first tick lifts the click blocker and lets the local player choose.
    void ClockStarts() {
        if (Engine::View* blocker = hintsPanel->blockClick.Get()) blocker->SetActive(false);
        if (state().IsMyTurn()) hintsPanel->UpdateNullHints(Status::Requestable);
    }
    void TurnPasses(int nextPlayer) {
        state().NextTurn(nextPlayer);
        hintViewerPanel->HideCluePanel();
        hintsPanel->UnselectHint();
        hintsPanel->UpdateNullHints(state().IsMyTurn() ? Status::Requestable : Status::Disabled);
    }
    // A same-device round: every slot filled, buttons of the card's hints requestable.
    void DealCard(int hintCount) {
        for (int k = 0; k < kSlots; ++k) {
            const bool onCard = k < hintCount;
            state().hints[static_cast<std::size_t>(k)] =
                Hint(static_cast<std::uint8_t>(k), onCard ? "dica " + std::to_string(k) : "", HintType::Normal);
            hintsPanel->UpdateClue(k, onCard ? Status::Requestable : Status::Disabled);
        }
    }
};

// Something that holds the interface's focus, as the guess field does while typed into.
class Focusable : public Engine::Component, public Engine::ISelectHandler {
public:
    void OnSelect() override {}
};

class HintsPanelTest : public EngineTesting::PresentationTest {
public:
    TestSupport::ScratchFolder data;
    TestController* controller = nullptr;
    HintsPanel* panel = nullptr;
    HintViewerPanel* viewer = nullptr;

    void SetUp() override {
        Platform::DataFolder::Set(data.Path());
        HintsPanelTemplate::Register(runtime);
        HintViewerPanelTemplate::Register(runtime);
        Engine::View& scene = MakeView("scene");
        scene.sizeDelta = runtime.canvasSize();
        controller = &scene.AddComponent<TestController>();
        controller->gameState = std::make_unique<TestState>();
        Engine::View* viewerRoot = runtime.templates().Create(HintViewerPanelTemplate::kName, &scene);
        Engine::View* panelRoot = runtime.templates().Create(HintsPanelTemplate::kName, &scene);
        ASSERT_TRUE(viewerRoot != nullptr && panelRoot != nullptr);
        viewerRoot->anchoredPosition = {0, -200};
        panelRoot->anchoredPosition = {0, 150};
        viewer = viewerRoot->GetComponent<HintViewerPanel>();
        panel = panelRoot->GetComponent<HintsPanel>();
        controller->hintViewerPanel = viewer;
        controller->hintsPanel = panel;
        Frame();
        viewerRoot->localScale = Engine::Vec3::One();
    }
    void TearDown() override { Platform::DataFolder::Set(Platform::DataFolder::Default()); }

    Engine::View& Button(int k) const { return panel->clueButtons[static_cast<std::size_t>(k)]->view(); }
    bool Tappable(int k) const { return panel->clueButtons[static_cast<std::size_t>(k)]->interactable; }
    // The buttons in at once and the turn clock running.
    void ShowAll() {
        panel->StartRoutine(panel->Show(true));
        controller->ClockStarts();
        Frame();
    }
    void Seconds(double seconds) { runner.RunSeconds(seconds); }
    static bool ClickPlaying() {
        for (const auto* source : Kelto::Audio::sfxAudioSources()) {
            if (source->isPlaying()) return true;
        }
        return false;
    }
    // Taps a button and lets the viewer's turns end.
    void TapAndSettle(int k) {
        Tap(Button(k));
        Seconds(0.6);
    }
};

TEST_F(HintsPanelTest, SetUpDisablesEveryButtonEdgeOn) {
    ASSERT_EQ(panel->clueButtons.size(), static_cast<std::size_t>(kSlots));
    for (int k = 0; k < kSlots; ++k) {
        EXPECT_EQ(panel->StatusOf(k), Status::Disabled) << k;
        EXPECT_FALSE(Tappable(k)) << k;
        EXPECT_NEAR(Button(k).EulerAngles().y, 90, 1e-3) << k;
    }
    EXPECT_EQ(panel->indexSelectedClue, -1);
    EXPECT_TRUE(panel->seeOneTime);
}

TEST_F(HintsPanelTest, ButtonsTurnInOneByOneAfterFourSeconds) {
    panel->StartRoutine(panel->Show(false));
    EXPECT_TRUE(panel->blockClick->activeSelf());
    Seconds(3.9);
    EXPECT_NEAR(Button(0).EulerAngles().y, 90, 1e-3);
    Seconds(0.25);  // 4.15 s: button 0 half-way, button 3 (starts at 4.15 s) not yet
    EXPECT_LT(Button(0).EulerAngles().y, 80);
    EXPECT_GT(Button(0).EulerAngles().y, 1);
    EXPECT_NEAR(Button(5).EulerAngles().y, 90, 1e-3);
    Seconds(4.0 + 19 * 0.05 + 0.3 + 0.1 - 4.15);
    for (int k = 0; k < kSlots; ++k) EXPECT_NEAR(Button(k).EulerAngles().y, 0, 1e-3) << k;
}

TEST_F(HintsPanelTest, ReconnectShowsEveryButtonAtOnce) {
    ShowAll();
    for (int k = 0; k < kSlots; ++k) EXPECT_NEAR(Button(k).EulerAngles().y, 0, 1e-3) << k;
}

TEST_F(HintsPanelTest, HideDisablesAndTurnsTheButtonsOutOneByOne) {
    ShowAll();
    panel->StartRoutine(panel->Hide());
    for (int k = 0; k < kSlots; ++k) EXPECT_EQ(panel->StatusOf(k), Status::Disabled) << k;
    Seconds(0.1);
    EXPECT_GT(Button(0).EulerAngles().y, 1);
    EXPECT_NEAR(Button(19).EulerAngles().y, 0, 1e-3);
    Seconds(19 * 0.05 + 0.2 + 0.1);
    for (int k = 0; k < kSlots; ++k) EXPECT_NEAR(Button(k).EulerAngles().y, 90, 1e-3) << k;
}

TEST_F(HintsPanelTest, TheClickBlockerStopsTapsUntilTheClockStarts) {
    panel->StartRoutine(panel->Show(true));
    panel->UpdateNullHints(Status::Requestable);
    Frame();
    Tap(Button(8));
    EXPECT_TRUE(controller->requests.empty());
    controller->ClockStarts();
    Tap(Button(8));
    EXPECT_EQ(controller->requests, std::vector<int>{8});
}

TEST_F(HintsPanelTest, TapsWhileTheViewerTurnsAreIgnoredSilently) {
    ShowAll();
    viewer->ShowCluePanel(9, "outra", "");
    Frame();
    ASSERT_TRUE(viewer->IsTurning());
    Tap(Button(3));
    EXPECT_FALSE(ClickPlaying());
    EXPECT_TRUE(controller->requests.empty());
    EXPECT_EQ(panel->StatusOf(3), Status::Requestable);

    Seconds(0.6);
    viewer->HideCluePanel();
    Seconds(0.6);
    ASSERT_FALSE(viewer->IsTurning());
    Tap(Button(3));
    EXPECT_TRUE(ClickPlaying());
    EXPECT_EQ(controller->requests, std::vector<int>{3});
}

TEST_F(HintsPanelTest, OpeningAnUnopenedHintAsksTheControllerOnceAndDisablesTheRest) {
    ShowAll();
    TapAndSettle(6);
    EXPECT_EQ(controller->requests, std::vector<int>{6});
    for (int k = 0; k < kSlots; ++k) {
        EXPECT_EQ(panel->StatusOf(k), k == 6 ? Status::Selected : Status::Disabled) << k;
    }
    TapAndSettle(6);  // pending request: the hint is not open yet, and this turn has asked
    controller->state().isHintSelected = true;
    TapAndSettle(6);
    EXPECT_EQ(controller->requests, std::vector<int>{6});
}

TEST_F(HintsPanelTest, UnopenedHintsOpenOnlyOnTheLocalPlayersTurnOncePerTurn) {
    const struct { int currentPlayer; bool hintOpenedThisTurn; bool asks; } cases[] = {
        {0, false, true}, {1, false, false}, {0, true, false}};
    for (const auto& c : cases) {
        controller->requests.clear();
        controller->state().NextTurn(c.currentPlayer);
        controller->state().isHintSelected = c.hintOpenedThisTurn;
        panel->UpdateNullHints(Status::Requestable);
        panel->OnClickClue(2);
        EXPECT_EQ(controller->requests.size(), c.asks ? 1u : 0u) << c.currentPlayer << c.hintOpenedThisTurn;
    }
}

TEST_F(HintsPanelTest, OneHintAtATimeUntilTheSelectionClears) {
    ShowAll();
    controller->HintArrives(1, "primeira");
    Seconds(0.6);
    ASSERT_EQ(panel->indexSelectedClue, 1);
    controller->state().NextTurn(0);  // the turn came back; a second hint is still refused
    panel->UpdateNullHints(Status::Requestable);
    Tap(Button(4));
    EXPECT_TRUE(ClickPlaying());  // the sound is heard, the tap goes no further
    Seconds(0.6);
    EXPECT_TRUE(controller->requests.empty());
    EXPECT_EQ(panel->indexSelectedClue, 1);
    EXPECT_EQ(viewer->textHint->text, "primeira");
}

TEST_F(HintsPanelTest, SeenHintTappableAgainOnlyWithoutTheOneTimeSetting) {
    const struct { bool seeOneTime; bool tappable; bool shownAgain; } cases[] = {{true, false, false}, {false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seeOneTime);
        panel->seeOneTime = c.seeOneTime;
        ShowAll();
        controller->state().hints.assign(kSlots, std::nullopt);
        controller->TurnPasses(0);
        controller->HintArrives(5, "seen");
        Seconds(0.6);
        controller->TurnPasses(1);  // the hint becomes seen and the viewer closes
        Seconds(0.6);
        EXPECT_EQ(panel->StatusOf(5), Status::EnabledSeen);
        EXPECT_EQ(Tappable(5), c.tappable);
        EXPECT_FALSE(viewer->isActive);
        controller->requests.clear();
        TapAndSettle(5);
        EXPECT_TRUE(controller->requests.empty());  // an opened hint is never asked for again
        EXPECT_EQ(viewer->isActive, c.shownAgain);
        EXPECT_EQ(panel->indexSelectedClue, c.shownAgain ? 5 : -1);
        if (c.shownAgain) {
            EXPECT_EQ(viewer->textHint->text, "seen");
        }
        viewer->HideCluePanel();
        panel->UnselectHint();
        Seconds(0.6);
    }
}

TEST_F(HintsPanelTest, ASeenButtonThatStaysTappableDropsTheFocus) {
    Engine::View& field = Box("field", {0, 450}, {300, 60});
    field.AddComponent<Focusable>();
    const struct { bool seeOneTime; bool focusKept; } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        panel->seeOneTime = c.seeOneTime;
        presenter.events().SetSelected(&field);
        panel->UpdateClue(0, Status::EnabledSeen);
        EXPECT_EQ(presenter.events().selected() == &field, c.focusKept) << c.seeOneTime;
    }
}

TEST_F(HintsPanelTest, UpdateNullHintsNeverTouchesAnOpenedHint) {
    const Status statuses[] = {Status::Disabled, Status::Requestable, Status::EnabledSeen, Status::Selected,
                               Status::EnabledUnseen};
    controller->state().hints[2] = Hint(2, "a", HintType::Normal);
    controller->state().hints[17] = Hint(17, "b", HintType::Normal);
    panel->UpdateClue(2, Status::Selected);
    panel->UpdateClue(17, Status::EnabledSeen);
    for (const Status status : statuses) {
        panel->UpdateNullHints(status);
        for (int k = 0; k < kSlots; ++k) {
            const Status expected = k == 2 ? Status::Selected : k == 17 ? Status::EnabledSeen : status;
            EXPECT_EQ(panel->StatusOf(k), expected) << k << " after " << static_cast<int>(status);
        }
    }
}

TEST_F(HintsPanelTest, UnknownStatusOrButtonChangesNothing) {
    panel->UpdateClue(3, Status::Requestable);
    panel->UpdateClue(3, static_cast<Status>(9));
    panel->UpdateClue(20, Status::Requestable);
    panel->UpdateClue(-1, Status::Requestable);
    EXPECT_EQ(panel->StatusOf(3), Status::Requestable);
    EXPECT_TRUE(Tappable(3));
    panel->OnClickClue(25);  // no such button: asks nothing
    EXPECT_TRUE(controller->requests.empty());
}

TEST_F(HintsPanelTest, ReconnectRestoresUnopenedButtonsForWhoseTurnItIs) {
    controller->state().hints[4] = Hint(4, "a", HintType::Normal);
    panel->UpdateClue(4, Status::EnabledSeen);
    const struct { int currentPlayer; Status unopened; } cases[] = {{0, Status::Requestable}, {1, Status::Disabled}};
    for (const auto& c : cases) {
        controller->state().NextTurn(c.currentPlayer);
        panel->UpdateClueDisconnect();
        for (int k = 0; k < kSlots; ++k) {
            EXPECT_EQ(panel->StatusOf(k), k == 4 ? Status::EnabledSeen : c.unopened) << k;
        }
    }
}

TEST_F(HintsPanelTest, ACardOfSevenHintsOpensExactlyButtonsZeroToSix) {
    ShowAll();
    controller->DealCard(7);
    std::vector<int> shown;
    for (int k = 0; k < kSlots; ++k) {
        TapAndSettle(k);
        if (panel->indexSelectedClue == k && viewer->isActive) shown.push_back(k);
        viewer->HideCluePanel();
        panel->UnselectHint();
        Seconds(0.6);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(controller->requests.empty());  // every slot was filled: shown directly
}

TEST_F(HintsPanelTest, AButtonsLifeThroughAnOnlineRound) {
    std::vector<Status> life{panel->StatusOf(3)};
    const auto note = [&] {
        if (life.back() != panel->StatusOf(3)) life.push_back(panel->StatusOf(3));
    };
    panel->StartRoutine(panel->Show(false));
    Seconds(5.5);
    controller->ClockStarts();
    note();
    TapAndSettle(3);
    note();
    controller->HintArrives(3, "Tem rodas");
    Seconds(0.6);
    note();
    EXPECT_EQ(viewer->textHint->text, "Tem rodas");
    controller->TurnPasses(1);
    note();
    EXPECT_FALSE(Tappable(3));
    panel->StartRoutine(panel->Hide());
    Seconds(1.5);
    note();
    EXPECT_EQ(life, (std::vector<Status>{Status::Disabled, Status::Requestable, Status::Selected, Status::EnabledSeen,
                                         Status::Disabled}));
    EXPECT_EQ(controller->requests, std::vector<int>{3});
}

TEST_F(HintsPanelTest, DrawsEachStateInItsOwnColours) {
    ShowAll();
    panel->UpdateClue(0, Status::Requestable);
    panel->UpdateClue(1, Status::Selected);
    panel->UpdateClue(2, Status::Disabled);
    Frame();
    // A point of each button's picture clear of its number.
    const auto sample = [&](int k) { return PixelAt(CentreOf(Button(k)) + Engine::Vec2{0, -28}); };
    const SDL_Color requestable = sample(0);
    const SDL_Color selected = sample(1);
    const SDL_Color disabled = sample(2);
    EXPECT_GT(requestable.r + requestable.g + requestable.b, 600);                     // near white
    EXPECT_GT(selected.r, 200);                                                        // orange
    EXPECT_LT(selected.b, 90);
    EXPECT_LT(disabled.r + disabled.g + disabled.b, 200);                              // dark navy
    // An edge-on button draws nothing: the panel's face shows through.
    panel->StartRoutine(panel->Hide());
    Seconds(1.5);
    const SDL_Color hidden = sample(0);
    EXPECT_LT(hidden.r + hidden.g + hidden.b, 300);
}

} // namespace
