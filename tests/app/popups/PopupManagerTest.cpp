// The popup stack on the real engine: what opening and closing show, hide and destroy, when,
// and what is left after a scene change.

#include <gtest/gtest.h>

#include <string>

#include "app/popups/PopupFixture.h"
#include "engine/core/Weak.h"
#include "engine/tween/Ease.h"

namespace PopupTesting {
namespace {

using Tavo::Ludara::PopupManager;
using Tavo::Ludara::PopupMessage;

constexpr float kTolerance = 1e-3f;

TEST_F(PopupTest, OpeningOverAPopupHidesItAndClosingTheTopShowsItUnchanged) {
    PopupMessage& first = OpenMessage("PRIMEIRO");
    Wait(PopupManager::TIME_POPUP_IN);
    Engine::View* canvas = Canvas();
    PopupMessage& second = OpenMessage("SEGUNDO");
    Frame();
    EXPECT_FALSE(first.view().activeSelf());
    EXPECT_TRUE(second.view().activeInHierarchy());
    EXPECT_EQ(&second.view().parent()->GetChild(0), Background()) << "popups sit on the canvas, after its background";
    ASSERT_EQ(OpenCount(), 2u);

    Manager().ClosePopup(false);
    EXPECT_TRUE(first.view().activeSelf()) << "the uncovered popup shows while the closed one shrinks";
    Engine::Weak<Engine::View> closing = second.view();
    Wait(PopupManager::TIME_POPUP_OUT);
    EXPECT_FALSE(closing);
    EXPECT_EQ(Canvas(), canvas);
    EXPECT_NEAR(BackgroundAlpha(), PopupManager::kBackgroundAlpha, kTolerance);
    EXPECT_EQ(first.textTitle->text, "PRIMEIRO");
    EXPECT_FLOAT_EQ(first.view().localScale.x, 1.0f);
    EXPECT_EQ(OpenCount(), 1u);
}

TEST_F(PopupTest, ClosingWithNothingOpenDoesNothing) {
    for (bool immediately : {false, true}) {
        Manager().ClosePopup(immediately);
        Frame();
        EXPECT_EQ(Canvas(), nullptr);
        EXPECT_EQ(runtime.Find(PopupManager::NAME_CANVAS_POPUP), nullptr);
    }
    OpenMessage("ÚNICO");
    Manager().ClosePopup(true);
    Manager().ClosePopup(true);
    Frame();
    EXPECT_EQ(runtime.Find(PopupManager::NAME_CANVAS_POPUP), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PopupTest, OpeningWhileTheLastClosesKeepsTheCanvasAndItsBackground) {
    OpenMessage("PRIMEIRO");
    Wait(PopupManager::TIME_POPUP_IN);
    Engine::View* canvas = Canvas();
    Manager().ClosePopup(false);
    Wait(0.1);
    EXPECT_LT(BackgroundAlpha(), PopupManager::kBackgroundAlpha) << "the background was fading out";
    PopupMessage& next = OpenMessage("SEGUNDO");
    Wait(PopupManager::TIME_POPUP_IN);
    ASSERT_EQ(Canvas(), canvas);
    EXPECT_EQ(runtime.Find(PopupManager::NAME_CANVAS_POPUP), canvas);
    EXPECT_NEAR(BackgroundAlpha(), PopupManager::kBackgroundAlpha, kTolerance) << "the screen stays dimmed";
    EXPECT_TRUE(next.view().activeInHierarchy());
    EXPECT_EQ(OpenCount(), 1u);
}

TEST_F(PopupTest, ClosingTheLastAtOnceRemovesTheCanvasInThatFrame) {
    PopupMessage& message = OpenMessage("TCHAU");
    Wait(PopupManager::TIME_POPUP_IN);
    message.Configure("TCHAU", "", [] { PopupManager::instance().ClosePopup(true); });
    Press(message.buttonOk);  // the frame of the tap
    EXPECT_EQ(runtime.Find(PopupManager::NAME_CANVAS_POPUP), nullptr);
    EXPECT_EQ(runtime.Find(PopupMessage::kName), nullptr);
    EXPECT_EQ(OpenCount(), 0u);
}

TEST_F(PopupTest, ClosingAtOnceOverAnotherShowsItAtOnce) {
    PopupMessage& first = OpenMessage("PRIMEIRO");
    PopupMessage& second = OpenMessage("SEGUNDO");
    Engine::Weak<Engine::View> closed = second.view();
    Manager().ClosePopup(true);
    EXPECT_TRUE(first.view().activeSelf());
    Frame();
    EXPECT_FALSE(closed);
    EXPECT_NE(Canvas(), nullptr);
    EXPECT_EQ(OpenCount(), 1u);
}

TEST_F(PopupTest, OpeningRightAfterAnImmediateCloseMakesAFreshCanvas) {
    OpenMessage("PRIMEIRO");
    Engine::Weak<Engine::View> old = Canvas();
    Manager().ClosePopup(true);
    PopupMessage& next = OpenMessage("SEGUNDO");
    Wait(PopupManager::TIME_POPUP_IN);
    EXPECT_FALSE(old);
    ASSERT_NE(Canvas(), nullptr);
    EXPECT_TRUE(next.view().activeInHierarchy());
    EXPECT_NEAR(BackgroundAlpha(), PopupManager::kBackgroundAlpha, kTolerance);
}

TEST_F(PopupTest, ASceneChangeTakesThePopupsAndTheNextOpenStartsAfresh) {
    runtime.scenes().Register("Menu", [](Engine::View& root) { root.CreateChild("MenuRoot"); });
    runtime.scenes().Register("Game", [](Engine::View& root) { root.CreateChild("GameRoot"); });
    struct Case {
        const char* running;  // what is animating when the scene goes
        void (*before)(PopupTest&);
    };
    const Case cases[] = {
        {"two open, the top one growing", [](PopupTest& test) {
             test.OpenMessage("PRIMEIRO");
             test.Wait(PopupManager::TIME_POPUP_IN);
             test.OpenMessage("SEGUNDO");
             test.Frame(3);
         }},
        {"the last one shrinking, the background fading out", [](PopupTest& test) {
             test.OpenMessage("PRIMEIRO");
             test.Wait(PopupManager::TIME_POPUP_IN);
             PopupTest::Manager().ClosePopup(false);
             test.Frame(3);
         }},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.running);
        runtime.scenes().Load("Menu");
        Frame();
        item.before(*this);
        Engine::Weak<Engine::View> oldCanvas = Canvas();
        runtime.scenes().Load("Game");
        Frame();
        EXPECT_FALSE(oldCanvas);
        EXPECT_EQ(runtime.Find(PopupMessage::kName), nullptr);

        Manager().ClosePopup(false);
        Manager().ClosePopup(true);
        Wait(PopupManager::TIME_POPUP_IN);
        EXPECT_EQ(runtime.Find(PopupManager::NAME_CANVAS_POPUP), nullptr);

        PopupMessage& next = OpenMessage("DEPOIS");
        Wait(PopupManager::TIME_POPUP_IN);
        EXPECT_EQ(OpenCount(), 1u);
        ASSERT_NE(Canvas(), nullptr);
        EXPECT_TRUE(next.view().activeInHierarchy());
        EXPECT_FLOAT_EQ(next.view().localScale.x, 1.0f);
        EXPECT_NEAR(BackgroundAlpha(), PopupManager::kBackgroundAlpha, kTolerance);
        EXPECT_TRUE(Manager().view().activeInHierarchy()) << "the manager outlives scenes";
        EXPECT_TRUE(errors.empty());
    }
}

TEST_F(PopupTest, APopupThatCannotBeMadeOpensNothing) {
    struct Case {
        const char* name;
        const char* logged;
    };
    for (const Case& item : {Case{"NoSuchPopup", "PopupManager"}, Case{kBroken, "no parts"}}) {
        SCOPED_TRACE(item.name);
        errors.clear();
        EXPECT_EQ(Manager().OpenPopup(item.name), nullptr);
        Frame();
        EXPECT_EQ(runtime.Find(PopupManager::NAME_CANVAS_POPUP), nullptr) << "no dimmed screen without a popup";
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.front().find(item.logged), std::string::npos) << errors.front();

        PopupMessage& open = OpenMessage("ABERTO");
        EXPECT_EQ(Manager().OpenPopup(item.name), nullptr);
        Frame();
        EXPECT_TRUE(open.view().activeSelf()) << "the open popup stays shown";
        EXPECT_EQ(OpenCount(), 1u);
        Manager().ClosePopup(true);
        Frame();
    }
}

TEST_F(PopupTest, APopupGrowsElasticallyWhileTheBackgroundDims) {
    Engine::View& popup = *Manager().OpenPopup(kPlain);
    EXPECT_FLOAT_EQ(popup.localScale.x, 0.0f);
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 0.0f);
    double waited = 0;
    for (double at : {0.1, 0.25, 0.5}) {  // whole frames of the 60 Hz clock
        Wait(at - waited);
        waited = at;
        const float progress = static_cast<float>(at / PopupManager::TIME_POPUP_IN);
        const float scale = Engine::Evaluate(Engine::Ease::OutElastic, progress, 0.1f, 0.25f);
        EXPECT_NEAR(popup.localScale.x, scale, kTolerance) << at;
        EXPECT_NEAR(popup.localScale.y, scale, kTolerance) << at;
        const float alpha = Engine::Evaluate(Engine::kDefaultEase, progress) * PopupManager::kBackgroundAlpha;
        EXPECT_NEAR(BackgroundAlpha(), alpha, kTolerance) << at;
    }
    EXPECT_FLOAT_EQ(popup.localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(BackgroundAlpha(), PopupManager::kBackgroundAlpha);
}

TEST_F(PopupTest, TheLastPopupShrinksAwayWithTheBackgroundAndThenTheCanvasGoes) {
    Engine::View& popup = *Manager().OpenPopup(kPlain);
    Wait(PopupManager::TIME_POPUP_IN);
    Engine::Weak<Engine::View> closing = popup;
    Engine::Weak<Engine::View> canvas = Canvas();
    Manager().ClosePopup(false);
    EXPECT_EQ(Canvas(), canvas.Get()) << "kept while the background fades";
    constexpr int kFramesOut = 15;  // TIME_POPUP_OUT at 60 Hz
    Frame(6);
    ASSERT_TRUE(closing);
    const float left = 1 - Engine::Evaluate(Engine::kDefaultEase, 6.0f / kFramesOut);
    EXPECT_NEAR(popup.localScale.x, left, kTolerance);
    EXPECT_NEAR(canvas->GetChild(0).color.a, left * PopupManager::kBackgroundAlpha, kTolerance);
    Frame(kFramesOut - 6 - 1);
    EXPECT_TRUE(closing) << "destroyed only when the shrink ends";
    EXPECT_TRUE(canvas);
    Frame();
    EXPECT_FALSE(closing);
    EXPECT_FALSE(canvas);
    EXPECT_EQ(Canvas(), nullptr);
}

TEST_F(PopupTest, ATapOnTheDimmedBackgroundClosesTheTopPopupAndOneOnItsPanelDoesNot) {
    Manager().OpenPopup(kPlain);
    Engine::View& top = *Manager().OpenPopup(kPlain);
    Wait(PopupManager::TIME_POPUP_IN);
    Tap(top.GetChild(0));
    EXPECT_EQ(OpenCount(), 2u);
    Tap(Engine::Vec2{-800, 450});
    EXPECT_EQ(OpenCount(), 1u);
    Wait(PopupManager::TIME_POPUP_OUT);
    EXPECT_NE(Canvas(), nullptr);
}

} // namespace
} // namespace PopupTesting
