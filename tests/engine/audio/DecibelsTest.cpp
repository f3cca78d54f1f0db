#include "engine/audio/Decibels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Engine::Decibels;

struct GainCase {
    float decibels;
    float linear;
};

TEST(DecibelsTest, DecibelsToLinearFollowsTwentyLogTenBetweenSilenceAndFull) {
    const GainCase cases[] = {
        {0.0f, 1.0f},        {-6.0206f, 0.5f},  {-20.0f, 0.1f},  {-40.0f, 0.01f}, {-60.0f, 0.001f},
        {-79.9f, 1.0116e-4f}, {-80.0f, 0.0f},    {-120.0f, 0.0f}, {6.0f, 1.0f},    {20.0f, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Decibels::ToLinear(c.decibels), c.linear, c.linear * 1e-3f + 1e-7f) << c.decibels << " dB";
    }
    EXPECT_EQ(Decibels::ToLinear(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(DecibelsTest, LinearToDecibelsIsTheInverseClampedToTheMixerRange) {
    const GainCase cases[] = {
        {0.0f, 1.0f},     {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {-40.0f, 0.01f},
        {-80.0f, 0.0f},   {-80.0f, -0.5f},  {-80.0f, 1e-6f}, {0.0f, 3.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Decibels::FromLinear(c.linear), c.decibels, 1e-3f) << c.linear;
    }
    EXPECT_EQ(Decibels::FromLinear(std::numeric_limits<float>::quiet_NaN()), Decibels::kSilence);
}

TEST(DecibelsTest, RoundTripKeepsEveryGainInsideTheRange) {
    for (float db = -79.0f; db <= 0.0f; db += 0.5f) {
        EXPECT_NEAR(Decibels::FromLinear(Decibels::ToLinear(db)), db, 1e-3f) << db;
    }
}

} // namespace
