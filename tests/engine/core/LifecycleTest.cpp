#include <algorithm>
#include <stdexcept>

#include "engine/EngineFixture.h"

namespace {

using EngineTesting::EngineTest;
using EngineTesting::Recorder;
using Log = std::vector<std::string>;

using Lifecycle = EngineTest;

TEST_F(Lifecycle, CallbacksComeInTheirOrderAndOnDestroyOnce) {
    Engine::View& view = MakeView("v");
    view.AddComponent<Recorder>(log, "a");
    EXPECT_EQ(Take(), (Log{"a:Awake", "a:OnEnable"}));
    runner.RunFrames(1);
    EXPECT_EQ(Take(), (Log{"a:Start", "a:Update", "a:LateUpdate"}));
    runner.RunFrames(1);
    EXPECT_EQ(Take(), (Log{"a:Update", "a:LateUpdate"}));
    runtime.Destroy(view);
    runtime.Destroy(view);
    runner.RunFrames(2);
    EXPECT_EQ(Take(), (Log{"a:OnDisable", "a:OnDestroy"}));
}

TEST_F(Lifecycle, HandlesStayValidUntilTheEndOfTheFrameThenReadEmpty) {
    Engine::View& view = MakeView("v");
    auto& recorder = view.AddComponent<Recorder>(log, "a");
    Engine::Weak<Engine::View> weakView(view);
    Engine::Weak<Recorder> weakComponent(recorder);
    runtime.Destroy(view);
    EXPECT_TRUE(weakView);
    EXPECT_TRUE(view.IsDestroying());
    runner.RunFrames(1);
    EXPECT_FALSE(weakView);
    EXPECT_FALSE(weakComponent);
    EXPECT_EQ(weakComponent.Get(), nullptr);
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsView) {
    Engine::View& view = MakeView("v");
    auto& a = view.AddComponent<Recorder>(log, "a");
    view.AddComponent<Recorder>(log, "b");
    runner.RunFrames(1);
    Take();
    Engine::Weak<Recorder> weak(a);
    runtime.Destroy(a);
    runner.RunFrames(1);
    EXPECT_FALSE(weak);
    EXPECT_EQ(view.ComponentCount(), 1u);
    EXPECT_EQ(Take(), (Log{"b:Update", "b:LateUpdate", "a:OnDisable", "a:OnDestroy"}))
        << "a marked component no longer updates";
}

TEST_F(Lifecycle, ViewsMadeInactiveWaitForAwakeAndToggleEnable) {
    Engine::View& parent = MakeView("parent");
    parent.SetActive(false);
    Engine::View& child = parent.CreateChild("child");
    child.AddComponent<Recorder>(log, "c");
    runner.RunFrames(1);
    EXPECT_TRUE(Take().empty()) << "nothing runs under an inactive parent";
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Log{"c:Awake", "c:OnEnable"}));
    runner.RunFrames(1);
    EXPECT_EQ(Take(), (Log{"c:Start", "c:Update", "c:LateUpdate"}));
    parent.SetActive(false);
    runner.RunFrames(1);
    parent.SetActive(true);
    runner.RunFrames(1);
    EXPECT_EQ(Take(), (Log{"c:OnDisable", "c:OnEnable", "c:Update", "c:LateUpdate"}))
        << "Awake and Start run once only";
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdatesUntilEnabledAgain) {
    auto& recorder = MakeView("v").AddComponent<Recorder>(log, "a");
    runner.RunFrames(1);
    recorder.SetEnabled(false);
    runner.RunFrames(3);
    recorder.SetEnabled(true);
    runner.RunFrames(1);
    EXPECT_EQ(recorder.updates, 2);
    EXPECT_EQ(Take(), (Log{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnEnable",
                           "a:Update", "a:LateUpdate"}));
}

class Spawner : public Engine::Component {
public:
    Spawner(Log& log) : log_(log) {}
    Log& log_;

protected:
    void Update() override {
        if (view().ComponentCount() == 1) view().AddComponent<Recorder>(log_, "late");
    }
};

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    MakeView("v").AddComponent<Spawner>(log);
    runner.RunFrames(1);
    EXPECT_EQ(Take(), (Log{"late:Awake", "late:OnEnable"}));
    runner.RunFrames(1);
    EXPECT_EQ(Take(), (Log{"late:Start", "late:Update", "late:LateUpdate"}));
}

class Chain : public Engine::Component {
public:
    Chain(Log& log, Engine::View* next) : log_(log), next_(next) {}

protected:
    void OnDestroy() override {
        log_.push_back(view().name + ":OnDestroy");
        if (next_ != nullptr) runtime().Destroy(*next_);
    }

private:
    Log& log_;
    Engine::View* next_;
};

TEST_F(Lifecycle, DestructionAskedForInOnDestroyHappensInTheSameFrame) {
    Engine::View& last = MakeView("last");
    last.AddComponent<Chain>(log, nullptr);
    Engine::View& first = MakeView("first");
    first.AddComponent<Chain>(log, &last);
    runtime.Destroy(first);
    runner.RunFrames(1);
    EXPECT_EQ(Take(), (Log{"first:OnDestroy", "last:OnDestroy"}));
    EXPECT_EQ(runtime.sceneRoot().ChildCount(), 0u);
}

TEST_F(Lifecycle, DestroyingAParentDestroysItsSubtreeOnce) {
    Engine::View& parent = MakeView("parent");
    parent.AddComponent<Recorder>(log, "p");
    Engine::View& child = parent.CreateChild("child");
    child.AddComponent<Recorder>(log, "c");
    Engine::Weak<Engine::View> weakChild(child);
    runtime.Destroy(child);
    runtime.Destroy(parent);
    Take();
    runner.RunFrames(1);
    const Log events = Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "c:OnDestroy"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "p:OnDestroy"), 1);
    EXPECT_FALSE(weakChild);
}

class Thrower : public Engine::Component {
protected:
    void Update() override { throw std::runtime_error("falhou"); }
};

TEST_F(Lifecycle, AThrowingComponentIsLoggedAndTheOthersStillRun) {
    std::vector<std::string> lines;
    Platform::Log::SetSink([&](Platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    MakeView("bad").AddComponent<Thrower>();
    auto& good = MakeView("good").AddComponent<Recorder>(log, "g");
    runner.RunFrames(2);
    Platform::Log::SetSink({});
    EXPECT_EQ(good.updates, 2);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "!!! ERRO !!! Thrower - falhou");
}

TEST_F(Lifecycle, ApplicationEventsReachOnlyActiveEnabledComponents) {
    MakeView("on").AddComponent<Recorder>(log, "on");
    auto& disabled = MakeView("disabled").AddComponent<Recorder>(log, "disabled");
    disabled.SetEnabled(false);
    Engine::View& hidden = MakeView("hidden");
    hidden.AddComponent<Recorder>(log, "hidden");
    hidden.SetActive(false);
    Take();
    runtime.SendApplicationFocus(false);
    runtime.SendApplicationPause(true);
    runtime.SendApplicationQuit();
    EXPECT_EQ(Take(), (Log{"on:Blur", "on:Pause", "on:Quit"}));
}

TEST_F(Lifecycle, ObjectsAreFoundByTypeAmongActiveViewsOnly) {
    Engine::View& hidden = MakeView("hidden");
    hidden.AddComponent<Recorder>(log, "hidden");
    hidden.SetActive(false);
    EXPECT_EQ(runtime.FindObjectOfType<Recorder>(), nullptr);
    auto& shown = MakeView("shown").CreateChild("deep").AddComponent<Recorder>(log, "shown");
    EXPECT_EQ(runtime.FindObjectOfType<Recorder>(), &shown);
    hidden.SetActive(true);
    EXPECT_EQ(runtime.FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(runtime.FindObjectOfType<Spawner>(), nullptr);
}

} // namespace
