#include <thread>

#include "engine/EngineFixture.h"
#include "engine/tween/Tweens.h"

namespace {

using EngineTesting::EngineTest;
using Log = std::vector<std::string>;

class RecordingPresenter : public Engine::Presenter {
public:
    explicit RecordingPresenter(Log& log) : log_(log) {}
    void BeginFrame(Engine::Runtime&) override { log_.push_back("events"); }
    void Draw(Engine::Runtime&) override { log_.push_back("draw"); }

private:
    Log& log_;
};

class Stages : public Engine::Component {
public:
    explicit Stages(Log& log) : log_(log) {}

protected:
    void Start() override {
        log_.push_back("Start");
        StartRoutine(Resumed());
        StartRoutine(AtEnd());
        Engine::Tweens::Fade(view(), 0, 0).OnComplete([this] { log_.push_back("tween"); });
        runtime().Destroy(view().CreateChild("doomed").AddComponent<Marker>(log_));
        runtime().scenes().Load("Next");
    }
    void Update() override { log_.push_back("Update"); }
    void LateUpdate() override { log_.push_back("LateUpdate"); }

private:
    class Marker : public Engine::Component {
    public:
        explicit Marker(Log& log) : log_(log) {}

    protected:
        void OnDestroy() override { log_.push_back("destroy"); }

    private:
        Log& log_;
    };

    Engine::Routine Resumed() {
        co_await Engine::NextFrame{};
        log_.push_back("routine");
    }
    Engine::Routine AtEnd() {
        co_await Engine::NextFrame{};
        co_await Engine::EndOfFrame{};
        log_.push_back("endOfFrame");
    }
    Log& log_;
};

TEST_F(EngineTest, OneFrameRunsItsStagesInTheDocumentedOrder) {
    RecordingPresenter presenter(log);
    runtime.SetPresenter(&presenter);
    runtime.scenes().Register("Next", [&](Engine::View&) { log.push_back("scene"); });
    runtime.persistentRoot().CreateChild("stages").AddComponent<Stages>(log);
    std::thread worker([&] { runtime.mainThread().Post([&] { log.push_back("queue"); }); });
    worker.join();

    runner.RunFrames(1);  // Start makes a routine, a tween, a destruction and a scene request
    EXPECT_EQ(log, (Log{"events", "queue", "Start", "Update", "LateUpdate", "scene", "destroy", "draw"}));
    log.clear();
    runner.RunFrames(1);
    EXPECT_EQ(log, (Log{"events", "Update", "routine", "LateUpdate", "tween", "draw", "endOfFrame"}));
    runtime.SetPresenter(nullptr);
}

TEST_F(EngineTest, TimeAdvancesByTheStepAndTheScale) {
    runner.RunFrames(60);
    EXPECT_EQ(runtime.time().frameCount, 60u);
    EXPECT_NEAR(runtime.time().time, 1.0, 1e-9);
    runtime.SetTimeScale(0.5f);
    runner.RunFrames(60);
    EXPECT_NEAR(runtime.time().time, 1.5, 1e-9);
    EXPECT_NEAR(runtime.time().unscaledTime, 2.0, 1e-9);
    EXPECT_NEAR(runtime.time().deltaTime, kStep / 2, 1e-7);
    runtime.SetTimeScale(-3);
    EXPECT_EQ(runtime.time().timeScale, 0);
}

} // namespace
