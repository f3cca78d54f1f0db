#include <functional>

#include "engine/EngineFixture.h"
#include "engine/tween/Tweens.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Vec3;
using EngineTesting::EngineTest;
namespace Tweens = Engine::Tweens;

class TweenTest : public EngineTest {
protected:
    Engine::View& view = MakeView("panel");
    float X() const { return view.LocalPosition().x; }
    // Runs frames until `seconds` of game time have passed since the tween was made (a tween
    // made now first moves in the next frame).
    void At(double seconds) { runner.RunSeconds(seconds - (runtime.time().unscaledTime - made_)); }
    void Made() { made_ = runtime.time().unscaledTime; }

private:
    double made_ = 0;
};

TEST_F(TweenTest, ValuesFollowTheEaseOverTheDuration) {
    struct Case {
        Ease ease;
        double at;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25, 25}, {Ease::Linear, 0.5, 50}, {Ease::InQuad, 0.5, 25},
        {Ease::OutQuad, 0.5, 75}, {Ease::InOutQuad, 0.25, 12.5f}, {Ease::Linear, 2, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.ease) << " at " << c.at);
        view.SetLocalPosition({0, 0, 0});
        Tweens::LocalMoveX(view, 100, 1).SetEase(c.ease);
        Made();
        At(c.at);
        EXPECT_NEAR(X(), c.expected, 1e-3f);
        Tweens::Kill(view);
    }
}

TEST_F(TweenTest, WithoutAnEaseTheCurveIsOutQuad) {
    Tweens::LocalMoveX(view, 100, 1);
    Made();
    At(0.5);
    EXPECT_NEAR(X(), 75, 1e-3f);
}

TEST_F(TweenTest, DelayDefersTheStartAndTheStartValueIsReadWhenItEnds) {
    std::vector<std::string> completed;
    Tweens::LocalMoveX(view, 100, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] { completed.push_back("move"); });
    Engine::View& other = MakeView("other");
    Tweens::Scale(other, 2, 0.75f).OnComplete([&] { completed.push_back("scale"); });
    Made();
    At(0.25);
    EXPECT_FLOAT_EQ(X(), 0);
    view.SetLocalPosition({50, 0, 0});  // moved while the tween waits
    At(0.75);
    EXPECT_NEAR(X(), 75, 1e-3f) << "halfway from 50, where the view was when the delay ended";
    EXPECT_EQ(completed, (std::vector<std::string>{"scale"}));
    At(1.0);
    EXPECT_FLOAT_EQ(X(), 100);
    EXPECT_EQ(completed, (std::vector<std::string>{"scale", "move"}));
    EXPECT_EQ(other.localScale, (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        LoopType type;
        std::vector<std::pair<double, float>> samples;
        float end;
    };
    const Case cases[] = {
        {LoopType::Restart, {{0.25, 50}, {0.75, 50}, {0.9, 80}}, 100},
        {LoopType::Yoyo, {{0.25, 50}, {0.5, 100}, {0.75, 50}, {0.9, 20}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type == LoopType::Yoyo ? "yoyo" : "restart");
        view.SetLocalPosition({0, 0, 0});
        int completions = 0;
        Tweens::LocalMoveX(view, 100, 0.5f).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] { ++completions; });
        Made();
        for (const auto& [time, x] : c.samples) {
            At(time);
            EXPECT_NEAR(X(), x, 1e-2f) << "at " << time;
        }
        EXPECT_EQ(completions, 0);
        At(1.5);
        EXPECT_NEAR(X(), c.end, 1e-3f);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(Tweens::IsTweening(view));
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    Tweens::AnchorPosX(view, 1000, 0.5f).SetLoops(-1, LoopType::Yoyo);
    runner.RunSeconds(30);
    EXPECT_TRUE(Tweens::IsTweening(view));
    EXPECT_EQ(Tweens::Kill(view), 1);
    EXPECT_FALSE(Tweens::IsTweening(view));
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    struct Case {
        const char* what;
        std::function<void(Engine::View&, Engine::Tween&)> end;
        float x;
        bool completed;
    };
    const Case cases[] = {
        {"Kill", [](Engine::View&, Engine::Tween& t) { t.Kill(); }, 50, false},
        {"Complete", [](Engine::View&, Engine::Tween& t) { t.Complete(); }, 100, true},
        {"Kill(target)", [](Engine::View& v, Engine::Tween&) { Tweens::Kill(v); }, 50, false},
        {"Kill(target, complete)", [](Engine::View& v, Engine::Tween&) { Tweens::Kill(v, true); }, 100, true},
        {"CompleteAll", [](Engine::View&, Engine::Tween&) { Tweens::CompleteAll(); }, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view.SetLocalPosition({0, 0, 0});
        bool completed = false;
        Engine::Tween tween = Tweens::LocalMoveX(view, 100, 1).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
        Made();
        At(0.5);
        c.end(view, tween);
        EXPECT_FALSE(tween.IsActive());
        runner.RunSeconds(1);
        EXPECT_NEAR(X(), c.x, 1e-3f);
        EXPECT_EQ(completed, c.completed);
        tween.Complete();  // a finished tween's handle is harmless
        EXPECT_EQ(completed, c.completed);
    }
}

TEST_F(TweenTest, CompletingADelayedTweenStillGoesFromItsStartToItsEnd) {
    view.SetLocalPosition({10, 0, 0});
    Tweens::LocalMoveX(view, 5, 1).SetDelay(3).SetRelative();
    EXPECT_TRUE(Tweens::IsTweening(view));
    EXPECT_EQ(Tweens::Complete(view), 1);
    EXPECT_FLOAT_EQ(X(), 15);
}

TEST_F(TweenTest, ATweenWhoseTargetGoesEndsSilently) {
    Engine::View& doomed = MakeView("doomed");
    bool completed = false;
    Tweens::Scale(doomed, 0, 1).OnComplete([&] { completed = true; });
    runner.RunFrames(5);
    runtime.Destroy(doomed);
    runner.RunSeconds(2);
    EXPECT_FALSE(completed);
    EXPECT_EQ(runtime.tweens().ActiveCount(), 0u);
}

class Animator : public Engine::Component {
public:
    Engine::View* target = nullptr;
    bool* completed = nullptr;

protected:
    void Start() override { Tweens::LocalMoveY(*target, 100, 1).OnComplete([this] { *completed = true; }); }
};

TEST_F(TweenTest, ATweenMadeByAComponentEndsWithIt) {
    bool completed = false;
    auto& animator = MakeView("animator").AddComponent<Animator>();
    animator.target = &view;
    animator.completed = &completed;
    runner.RunFrames(10);
    EXPECT_TRUE(Tweens::IsTweening(view));
    runtime.Destroy(animator);
    runner.RunSeconds(2);
    EXPECT_FALSE(completed) << "its completion would have reached a destroyed component";
    EXPECT_FALSE(Tweens::IsTweening(view));
    EXPECT_GT(view.LocalPosition().y, 0) << "it had moved until then";
}

TEST_F(TweenTest, TimeScaleStopsScaledTweensButNotUnscaledOnes) {
    Engine::View& menu = MakeView("menu");
    runtime.SetTimeScale(0);
    Tweens::LocalMoveX(view, 100, 1);
    Tweens::LocalMoveX(menu, 100, 1).SetIgnoreTimeScale();
    runner.RunSeconds(2);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(menu.LocalPosition().x, 100);
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessToldToTurnFurther) {
    view.localEulerAngles = {0, 0, 350};
    Tweens::LocalRotate(view, {0, 0, 10}, 1).SetEase(Ease::Linear);
    Made();
    At(0.5);
    EXPECT_NEAR(Engine::NormalizeDegrees(view.localEulerAngles.z), 0, 1e-3f);
    At(1);
    EXPECT_NEAR(Engine::NormalizeDegrees(view.localEulerAngles.z), 10, 1e-3f);

    Engine::View& wheel = MakeView("wheel");
    Tweens::LocalRotate(wheel, {0, 0, 720 + 90}, 1, Engine::RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Made();
    At(0.5);
    EXPECT_NEAR(wheel.localEulerAngles.z, 405, 1e-2f) << "more than a whole turn in half the time";

    Engine::View& card = MakeView("card");
    card.localEulerAngles = {0, 30, 0};
    Tweens::LocalRotate(card, {0, 60, 0}, 1).SetRelative().SetEase(Ease::Linear);
    Made();
    At(1);
    EXPECT_NEAR(card.localEulerAngles.y, 90, 1e-3f);
}

TEST_F(TweenTest, WorldRotationTurnsTheViewOnScreenWhateverItsParent) {
    Engine::View& parent = MakeView("parent");
    parent.localEulerAngles = {0, 0, 90};
    Engine::View& button = parent.CreateChild("button");
    Tweens::Rotate(button, {0, 0, 180}, 0.5f);
    runner.RunSeconds(1);
    EXPECT_NEAR(button.EulerAngles().z, 180, 1e-2f);
    EXPECT_NEAR(button.localEulerAngles.z, 90, 1e-2f);
}

TEST_F(TweenTest, ColourAlphaSizeAndSetterTweensReachTheirTargets) {
    view.color = Engine::Color::White();
    Tweens::Color(view, {1, 0, 0, 1}, 0.5f);
    Engine::View& fading = MakeView("fading");
    Tweens::Fade(fading, 0.25f, 0.5f);
    Engine::View& group = MakeView("group");
    Tweens::FadeGroup(group, 0, 0.5f);
    Engine::View& bar = MakeView("bar");
    Tweens::Size(bar, {300, 20}, 0.5f);
    Engine::View& scroll = MakeView("scroll");
    float position = 1;
    Tweens::Float(scroll, [&] { return position; }, [&](float v) { position = v; }, 0, 0.5f);
    EXPECT_TRUE(Tweens::IsTweening(scroll));
    runner.RunSeconds(1);
    EXPECT_EQ(view.color, (Engine::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(fading.color.a, 0.25f);
    ASSERT_TRUE(group.alphaGroup.has_value());
    EXPECT_FLOAT_EQ(group.alphaGroup->alpha, 0);
    EXPECT_EQ(bar.sizeDelta, (Engine::Vec2{300, 20}));
    EXPECT_FLOAT_EQ(position, 0);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTweenOfTheSameTarget) {
    // The subheader's grow-then-settle sequence: scale up, then after a pause move and shrink.
    Tweens::Scale(view, 1.6f, 0.8f).OnComplete([this] {
        Tweens::LocalMoveY(view, -200, 1).SetDelay(2);
        Tweens::Scale(view, 1, 1).SetDelay(2);
    });
    runner.RunSeconds(0.9);
    EXPECT_NEAR(view.localScale.x, 1.6f, 1e-4f);
    EXPECT_TRUE(Tweens::IsTweening(view));
    runner.RunSeconds(1.8);
    EXPECT_NEAR(view.localScale.x, 1.6f, 1e-4f) << "still waiting out the delay";
    runner.RunSeconds(1.3);
    EXPECT_NEAR(view.localScale.x, 1, 1e-4f);
    EXPECT_NEAR(view.LocalPosition().y, -200, 1e-3f);
    EXPECT_FALSE(Tweens::IsTweening(view));
}

} // namespace
