#include "match/controller/BaseGameController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/core/View.h"

namespace Tavo::Ludara {
namespace {

class WaitSomeTimeToTest : public EngineTesting::EngineTest {
public:
    EngineTesting::Owner& owner = MakeView("Owner").AddComponent<EngineTesting::Owner>();
    int calls = 0;

    // Starts a wait of `delay` on the owner, then runs `frames` frames of 1/60 s.
    void WaitAndRun(float delay, int frames) {
        owner.StartRoutine(BaseGameController::WaitSomeTimeTo(delay, [this] { ++calls; }));
        runner.RunFrames(static_cast<std::uint64_t>(frames));
    }
};

struct DelayCase {
    const char* name;
    float delay;
    int frames;
    int expectedCalls;
};

TEST_F(WaitSomeTimeToTest, CallsBackOnceAfterTheDelayAndNotBefore) {
    const std::vector<DelayCase> cases = {
        {"well before", 3.0f, 60, 0},
        {"just before", 2.0f, 110, 0},
        {"after", 2.0f, 130, 1},
        {"long after, still once", 0.5f, 600, 1},
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.name);
        calls = 0;
        owner.StopAllRoutines();
        WaitAndRun(c.delay, c.frames);
        EXPECT_EQ(calls, c.expectedCalls);
    }
}

TEST_F(WaitSomeTimeToTest, CountsGameTimeSoAHalvedTimeScaleDoublesTheWait) {
    Engine::Time::SetTimeScale(0.5f);
    runner.RunFrames(1);
    WaitAndRun(1.0f, 90);  // 1.5 s of real time is 0.75 s of game time
    EXPECT_EQ(calls, 0);
    runner.RunFrames(40);
    EXPECT_EQ(calls, 1);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(WaitSomeTimeToTest, StopsWithTheComponentThatStartedIt) {
    WaitAndRun(1.0f, 10);
    Engine::Destroy(owner.view());
    runner.RunFrames(120);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace Tavo::Ludara
