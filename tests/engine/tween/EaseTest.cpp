#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Ease;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(Engine::Evaluate(static_cast<Ease>(e), 0), 0, 1e-5f);
        EXPECT_NEAR(Engine::Evaluate(static_cast<Ease>(e), 1), 1, 1e-5f);
    }
}

TEST(Ease, CurvesTakeTheirKnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
        float amplitude = Engine::kDefaultOvershoot;
        float period = Engine::kDefaultPeriod;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutExpo, 0.5f, 1 - 1 / 32.0f},
        {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::OutBounce, 0.5f, 0.765625f},
        // The popups' opening: amplitude 0.1 counts as 1, period 0.25.
        {Ease::OutElastic, 0.5f, 1 - 1 / 32.0f, 0.1f, 0.25f},
        {Ease::OutElastic, 0.25f, 1 - 1 / std::sqrt(32.0f), 0.1f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.ease) << " at " << c.t);
        EXPECT_NEAR(Engine::Evaluate(c.ease, c.t, c.amplitude, c.period), c.expected, 1e-4f);
    }
}

TEST(Ease, ElasticOutOvershootsOnItsWayToOne) {
    float highest = 0;
    for (int i = 0; i <= 100; ++i) highest = std::max(highest, Engine::Evaluate(Ease::OutElastic, i / 100.0f, 0.1f, 0.25f));
    EXPECT_GT(highest, 1.05f);
}

} // namespace
