// The hint viewer on the real presentation layer: the two faces' half-turns, their order and
// timing, what a call during a turn does, and what the card draws.
#include <gtest/gtest.h>

#include "engine/render/PresentationFixture.h"
#include "match/hints/HintViewerPanel.h"
#include "match/hints/HintViewerPanelTemplate.h"
#include "ui/Palette.h"

namespace {

using Tavo::Ludara::HintViewerPanel;
using Tavo::Ludara::HintViewerPanelTemplate;

constexpr float kEdgeOn = 90;

class HintViewerPanelTest : public EngineTesting::PresentationTest {
public:
    HintViewerPanel* viewer = nullptr;
    Engine::Vec3 setUpScale = Engine::Vec3::One();

    void SetUp() override {
        HintViewerPanelTemplate::Register(runtime);
        Engine::View* root = runtime.templates().Create(HintViewerPanelTemplate::kName);
        ASSERT_NE(root, nullptr);
        viewer = root->GetComponent<HintViewerPanel>();
        ASSERT_NE(viewer, nullptr);
        Frame();
        setUpScale = root->localScale;
        root->localScale = Engine::Vec3::One();  // what the controller does when the match shows
    }

    float ClosedAngle() const { return viewer->hintNotSelected->localEulerAngles.y; }
    float OpenAngle() const { return viewer->hintSelected->localEulerAngles.y; }
    void Seconds(double seconds) { runner.RunSeconds(seconds); }
    void Open(int id, const std::string& text) {
        viewer->ShowCluePanel(id, text, "");
        Seconds(0.6);
    }
};

TEST_F(HintViewerPanelTest, SetUpShrinksTheViewerWithTheClosedFaceInFront) {
    EXPECT_EQ(setUpScale.x, 0);
    EXPECT_EQ(setUpScale.y, 0);
    EXPECT_FALSE(viewer->isActive);
    EXPECT_FLOAT_EQ(ClosedAngle(), 0);
    EXPECT_FLOAT_EQ(OpenAngle(), kEdgeOn);
}

TEST_F(HintViewerPanelTest, OpeningTurnsTheClosedFaceAwayThenTheOpenFaceIn) {
    viewer->ShowCluePanel(4, "Tem asas", "");
    EXPECT_TRUE(viewer->isActive);
    EXPECT_TRUE(viewer->IsTurning());
    Seconds(0.15);  // first half-turn under way, the open face waits edge-on
    EXPECT_GT(ClosedAngle(), 1);
    EXPECT_LT(ClosedAngle(), kEdgeOn - 1);
    EXPECT_FLOAT_EQ(OpenAngle(), kEdgeOn);
    Seconds(0.2);  // second half-turn under way
    EXPECT_FLOAT_EQ(ClosedAngle(), kEdgeOn);
    EXPECT_LT(OpenAngle(), kEdgeOn - 1);
    EXPECT_GT(OpenAngle(), 1);
    Seconds(0.2);
    EXPECT_FALSE(viewer->IsTurning());
    EXPECT_NEAR(OpenAngle(), 0, 1e-3);
    EXPECT_EQ(viewer->textHint->text, "Tem asas");
}

TEST_F(HintViewerPanelTest, TitleCountsHintsFromOne) {
    const struct { int id; const char* title; } cases[] = {{0, "Dica 1"}, {8, "Dica 9"}, {19, "Dica 20"}};
    for (const auto& c : cases) {
        viewer->ShowCluePanel(c.id, "texto", "palpite");
        EXPECT_EQ(viewer->textHintTitle->text, c.title);
        EXPECT_EQ(viewer->textHintGuess->text, "palpite");
        Seconds(0.6);
        viewer->HideCluePanel();
        Seconds(0.6);
    }
}

TEST_F(HintViewerPanelTest, ClosingTurnsTheOpenFaceAwayAndTheClosedFaceInAfterIt) {
    Open(2, "Fica na Europa");
    viewer->HideCluePanel();
    EXPECT_FALSE(viewer->isActive);
    Seconds(0.15);  // the open face turns while the closed face's turn is still delayed
    EXPECT_GT(OpenAngle(), 1);
    EXPECT_FLOAT_EQ(ClosedAngle(), kEdgeOn);
    EXPECT_TRUE(viewer->IsTurning());
    Seconds(0.2);
    EXPECT_FLOAT_EQ(OpenAngle(), kEdgeOn);
    EXPECT_LT(ClosedAngle(), kEdgeOn - 1);
    Seconds(0.2);
    EXPECT_FALSE(viewer->IsTurning());
    EXPECT_NEAR(ClosedAngle(), 0, 1e-3);
}

TEST_F(HintViewerPanelTest, ClosingIsRefusedWhileAFaceTurnsOrWhenClosed) {
    viewer->HideCluePanel();  // closed already
    EXPECT_FALSE(viewer->IsTurning());
    EXPECT_FALSE(viewer->isActive);

    viewer->ShowCluePanel(0, "A", "");
    Seconds(0.1);
    viewer->HideCluePanel();  // mid-turn: ignored
    EXPECT_TRUE(viewer->isActive);
    Seconds(0.5);
    EXPECT_NEAR(OpenAngle(), 0, 1e-3);
    EXPECT_FLOAT_EQ(ClosedAngle(), kEdgeOn);
}

TEST_F(HintViewerPanelTest, ShowingDuringTheClosingTurnFinishesItAtOnceThenOpens) {
    Open(1, "Primeira");
    viewer->HideCluePanel();
    Seconds(0.1);
    viewer->ShowCluePanel(5, "Segunda", "");
    // The closing turn jumped to its end: closed face in front, open face edge-on.
    EXPECT_EQ(ClosedAngle(), 0);
    EXPECT_EQ(OpenAngle(), kEdgeOn);
    EXPECT_TRUE(viewer->isActive);
    Seconds(0.6);
    EXPECT_NEAR(OpenAngle(), 0, 1e-3);
    EXPECT_FLOAT_EQ(ClosedAngle(), kEdgeOn);
    EXPECT_EQ(viewer->textHint->text, "Segunda");
    EXPECT_EQ(viewer->textHintTitle->text, "Dica 6");
}

TEST_F(HintViewerPanelTest, ShowingWhileOpenEndsWithTheNewHintInFront) {
    Open(1, "Primeira");
    viewer->ShowCluePanel(3, "Segunda", "");
    Seconds(0.15);
    EXPECT_GT(OpenAngle(), 1);  // the open face turns away to change
    Seconds(0.45);
    EXPECT_NEAR(OpenAngle(), 0, 1e-3);
    EXPECT_FLOAT_EQ(ClosedAngle(), kEdgeOn);
    EXPECT_TRUE(viewer->isActive);
}

TEST_F(HintViewerPanelTest, DrawsTheFaceInFront) {
    // A point of the card's surface away from its pictures and texts.
    const Engine::Vec2 surface{-330, -60};
    const auto near = [](SDL_Color pixel, Engine::Color expected) {
        return std::abs(pixel.r - expected.r * 255) < 12 && std::abs(pixel.g - expected.g * 255) < 12 &&
               std::abs(pixel.b - expected.b * 255) < 12;
    };
    Frame();
    EXPECT_TRUE(near(PixelAt(surface), Tavo::Ludara::Palette::kPanel));
    Open(0, "Texto");
    Frame();
    EXPECT_TRUE(near(PixelAt(surface), Tavo::Ludara::Palette::kCream));
}

} // namespace
