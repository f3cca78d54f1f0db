#include <functional>
#include <stdexcept>

#include "engine/EngineFixture.h"

namespace {

using EngineTesting::EngineTest;
using EngineTesting::Owner;

// Sets a flag when the coroutine frame holding it is destroyed.
struct FrameGuard {
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

class Routines : public EngineTest {
public:
    Owner* owner = &MakeView("owner").AddComponent<Owner>();
    std::vector<double> resumedAt;  // unscaled times

    void Mark() { resumedAt.push_back(runtime.time().unscaledTime); }

    Engine::Routine WaitScaled(float seconds) {
        co_await Engine::WaitForSeconds(seconds);
        Mark();
    }
    Engine::Routine WaitReal(float seconds) {
        co_await Engine::WaitForSecondsRealtime(seconds);
        Mark();
    }
    Engine::Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            co_await Engine::NextFrame{};
            Mark();
        }
    }
    Engine::Routine Guarded(bool* destroyed, bool* finished) {
        FrameGuard guard{destroyed};
        co_await Engine::WaitForSeconds(1);
        *finished = true;
    }
};

TEST_F(Routines, RunAtOnceUpToTheirFirstWait) {
    bool reached = false;
    auto routine = [&]() -> Engine::Routine {
        reached = true;
        co_await Engine::NextFrame{};
    };
    owner->StartRoutine(routine());
    EXPECT_TRUE(reached);
}

TEST_F(Routines, ScaledAndRealWaitsEndAtTheFirstFrameTheirTimeHasPassed) {
    runner.RunFrames(1);
    const double start = runtime.time().unscaledTime;
    owner->StartRoutine(WaitScaled(1));
    owner->StartRoutine(WaitReal(0.5f));
    owner->StartRoutine(Frames(2));
    runner.RunSeconds(2);
    ASSERT_EQ(resumedAt.size(), 4u);
    EXPECT_NEAR(resumedAt[0] - start, kStep, 1e-9);      // next frame
    EXPECT_NEAR(resumedAt[1] - start, 2 * kStep, 1e-9);  // the one after
    EXPECT_NEAR(resumedAt[2] - start, 0.5, 1e-9);
    EXPECT_NEAR(resumedAt[3] - start, 1.0, 1e-9);
}

TEST_F(Routines, TimeScaleStretchesScaledWaitsOnly) {
    runtime.SetTimeScale(0.5f);
    owner->StartRoutine(WaitScaled(1));
    owner->StartRoutine(WaitReal(1));
    runner.RunSeconds(3);
    ASSERT_EQ(resumedAt.size(), 2u);
    EXPECT_NEAR(resumedAt[0], 1.0, 1e-9);
    EXPECT_NEAR(resumedAt[1], 2.0, 1e-9);

    resumedAt.clear();
    runtime.SetTimeScale(0);
    owner->StartRoutine(WaitScaled(0.1f));
    owner->StartRoutine(WaitReal(0.1f));
    runner.RunSeconds(5);
    EXPECT_EQ(resumedAt.size(), 1u) << "with time stopped only the real-time wait ends";
}

TEST_F(Routines, WaitUntilChecksEachFrameFromTheNextOne) {
    int checks = 0;
    bool ready = false;
    auto routine = [&]() -> Engine::Routine {
        co_await Engine::WaitUntil([&] {
            ++checks;
            return ready;
        });
        Mark();
    };
    owner->StartRoutine(routine());
    EXPECT_EQ(checks, 0);
    runner.RunFrames(3);
    EXPECT_EQ(checks, 3);
    ready = true;
    runner.RunFrames(1);
    EXPECT_EQ(resumedAt.size(), 1u);
}

TEST_F(Routines, AnAwaitedRoutineRunsToItsEndAndItsCallerGoesOnInTheSameFrame) {
    std::vector<std::string> steps;
    std::function<Engine::Routine()> child = [&]() -> Engine::Routine {
        steps.push_back("child starts");
        co_await Engine::WaitForSeconds(0.5f);
        steps.push_back("child ends@" + std::to_string(runtime.time().frameCount));
    };
    auto parent = [&]() -> Engine::Routine {
        co_await child();
        steps.push_back("parent goes on@" + std::to_string(runtime.time().frameCount));
        co_await [&]() -> Engine::Routine { co_return; }();  // a child that never waits
        steps.push_back("parent ends");
    };
    owner->StartRoutine(parent());
    runner.RunSeconds(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"child starts", "child ends@30", "parent goes on@30", "parent ends"}));
}

TEST_F(Routines, WaitForRoutineEndsWhenTheOtherFinishesOrIsStopped) {
    const Engine::RoutineHandle slow = owner->StartRoutine(WaitScaled(10));
    bool waited = false;
    auto watcher = [&]() -> Engine::Routine {
        co_await Engine::WaitForRoutine(slow);
        waited = true;
    };
    owner->StartRoutine(watcher());
    runner.RunSeconds(1);
    EXPECT_FALSE(waited);
    owner->StopRoutine(slow);
    runner.RunFrames(1);
    EXPECT_TRUE(waited);
}

TEST_F(Routines, StoppingOrDestroyingTheOwnerEndsThemForGood) {
    struct Case {
        const char* what;
        std::function<void(Routines&, Engine::RoutineHandle)> end;
    };
    const Case cases[] = {
        {"StopRoutine", [](Routines& t, Engine::RoutineHandle h) { t.owner->StopRoutine(h); }},
        {"StopAllRoutines", [](Routines& t, Engine::RoutineHandle) { t.owner->StopAllRoutines(); }},
        {"owner destroyed", [](Routines& t, Engine::RoutineHandle) { t.runtime.Destroy(*t.owner); }},
        {"view destroyed", [](Routines& t, Engine::RoutineHandle) { t.runtime.Destroy(t.owner->view()); }},
        {"view deactivated", [](Routines& t, Engine::RoutineHandle) { t.owner->view().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::View& view = MakeView("owner");
        owner = &view.AddComponent<Owner>();
        bool destroyed = false;
        bool finished = false;
        const Engine::RoutineHandle handle = owner->StartRoutine(Guarded(&destroyed, &finished));
        EXPECT_TRUE(runtime.routines().IsRunning(handle));
        runner.RunFrames(10);
        c.end(*this, handle);
        runner.RunSeconds(2);
        EXPECT_TRUE(destroyed) << "the coroutine frame is freed";
        EXPECT_FALSE(finished) << "and never resumed";
        EXPECT_FALSE(runtime.routines().IsRunning(handle));
    }
}

TEST_F(Routines, NoRoutineStartsOnAnInactiveView) {
    owner->view().SetActive(false);
    EXPECT_FALSE(owner->StartRoutine(WaitScaled(0)));
    EXPECT_EQ(runtime.routines().RunningCount(), 0u);
}

TEST_F(Routines, AThrowingRoutineEndsAloneAndIsLogged) {
    std::vector<std::string> lines;
    Platform::Log::SetSink([&](Platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto bad = []() -> Engine::Routine {
        co_await Engine::NextFrame{};
        throw std::runtime_error("sem resposta");
    };
    owner->StartRoutine(bad());
    owner->StartRoutine(Frames(3));
    runner.RunFrames(4);
    Platform::Log::SetSink({});
    EXPECT_EQ(resumedAt.size(), 3u);
    EXPECT_EQ(lines, (std::vector<std::string>{"!!! ERRO !!! Owner - sem resposta"}));
    EXPECT_EQ(runtime.routines().RunningCount(), 0u);
}

TEST_F(Routines, ARoutineMayStopItselfAndItsSiblings) {
    int after = 0;
    Engine::RoutineHandle self;
    auto stopper = [&]() -> Engine::Routine {
        co_await Engine::NextFrame{};
        owner->StopAllRoutines();
        ++after;  // a stopped routine still finishes the step it is in
        co_await Engine::NextFrame{};
        ++after;
    };
    owner->StartRoutine(Frames(5));
    self = owner->StartRoutine(stopper());
    runner.RunFrames(5);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(resumedAt.size(), 1u) << "Frames resumed once before the stop";
    EXPECT_FALSE(runtime.routines().IsRunning(self));
}

} // namespace
