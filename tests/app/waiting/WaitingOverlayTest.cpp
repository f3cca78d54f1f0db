// The waiting overlay from its template on the real presentation layer: one overlay at a time,
// its text, taps held back while it is shown, the ring turning, and a scene change taking it.

#include <gtest/gtest.h>

#include <cmath>

#include "app/waiting/WaitingOverlay.h"
#include "app/waiting/WaitingOverlayTemplate.h"
#include "engine/render/PresentationFixture.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"

namespace {

using Tavo::Ludara::WaitingOverlay;
using Tavo::Ludara::WaitingOverlayTemplate;

class WaitingOverlayTest : public EngineTesting::PresentationTest {
public:
    WaitingOverlay overlay;

    WaitingOverlayTest() { WaitingOverlayTemplate::Register(runtime.templates()); }

    std::vector<Engine::View*> Shown() { return runtime.FindAllWithTag(WaitingOverlayTemplate::kTag); }
    static std::string TextOf(Engine::View& view) {
        return view.GetComponentInChildren<Engine::Text>(true)->text;
    }
};

TEST_F(WaitingOverlayTest, OneOverlayAtATimeKeepingItsFirstText) {
    overlay.ShowWaitingAnim("Reconectando...");
    overlay.ShowWaitingAnim("");
    overlay.ShowWaitingAnim("Outra mensagem");
    Frame();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], overlay.waitingAnimation.Get());
    EXPECT_EQ(TextOf(*Shown()[0]), "Reconectando...");
    EXPECT_EQ(Shown()[0]->name, WaitingOverlay::NAME_CANVAS_WAITING);

    overlay.HideWaitingAnim();
    EXPECT_FALSE(overlay.IsShown());
    Frame();
    EXPECT_TRUE(Shown().empty());
    overlay.HideWaitingAnim();  // none shown: nothing to do

    overlay.ShowWaitingAnim("");
    Frame();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(TextOf(*Shown()[0]), "");
}

TEST_F(WaitingOverlayTest, AShowRightAfterAHideMakesANewOverlayThatStays) {
    overlay.ShowWaitingAnim("primeiro");
    Frame();
    overlay.HideWaitingAnim();
    overlay.ShowWaitingAnim("segundo");
    Frame(2);
    ASSERT_TRUE(overlay.IsShown());
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(TextOf(*Shown()[0]), "segundo");
}

TEST_F(WaitingOverlayTest, TapsStopAtTheOverlayUntilItGoes) {
    Engine::View& under = Box("Under", {0, 0}, {400, 200});
    int clicks = 0;
    under.AddComponent<Engine::Button>().onClick.Subscribe([&] { ++clicks; });
    overlay.ShowWaitingAnim("");
    Frame();
    Tap(under);
    EXPECT_EQ(clicks, 0);
    overlay.HideWaitingAnim();
    Frame();
    Tap(under);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WaitingOverlayTest, TheRingTurnsOnRealTimeWhileTheGameIsPaused) {
    runtime.SetTimeScale(0);
    overlay.ShowWaitingAnim("");
    Frame();
    Engine::View* ring = overlay.waitingAnimation->FindDescendant("Ring");
    ASSERT_NE(ring, nullptr);
    const float before = ring->localEulerAngles.z;
    Frame(15);  // a quarter of a turn
    const float turned = std::fmod(before - ring->localEulerAngles.z + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 90, 8);
}

TEST_F(WaitingOverlayTest, ASceneChangeTakesTheOverlayAndTheNextShowMakesAnother) {
    runtime.scenes().Register("Other", [](Engine::View&) {});
    overlay.ShowWaitingAnim("");
    Frame();
    runtime.scenes().Load("Other");
    Frame();
    EXPECT_FALSE(overlay.IsShown());
    EXPECT_TRUE(Shown().empty());
    overlay.ShowWaitingAnim("");
    Frame();
    EXPECT_TRUE(overlay.IsShown());
    EXPECT_EQ(Shown().size(), 1u);
}

} // namespace
