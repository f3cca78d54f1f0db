#include "engine/audio/PitchResampler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::PitchResampler;
using Samples = std::vector<std::int16_t>;

struct ResampleCase {
    const char* what;
    Samples in;
    int channels;
    float pitch;
    bool wrap;
    Samples out;
};

TEST(PitchResamplerTest, ResamplesByLinearInterpolation) {
    const ResampleCase cases[] = {
        {"unchanged", {10, 20, 30, 40}, 1, 1.0f, false, {10, 20, 30, 40}},
        {"octave up keeps every other frame", {0, 100, 200, 300, 400, 500}, 1, 2.0f, false, {0, 200, 400}},
        {"octave down adds midpoints", {0, 100, 200}, 1, 0.5f, false, {0, 50, 100, 150, 200, 200}},
        {"looping octave down blends into the first frame", {0, 100, 200}, 1, 0.5f, true, {0, 50, 100, 150, 200, 100}},
        {"stereo channels stay apart", {0, 1000, 100, 900, 200, 800, 300, 700}, 2, 2.0f, false, {0, 1000, 200, 800}},
        {"extremes do not overflow", {32767, -32768}, 1, 0.5f, false, {32767, -1, -32768, -32768}},
        {"no frames", {}, 1, 2.0f, false, {}},
        {"no pitch", {1, 2}, 1, 0.0f, false, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PitchResampler::Resample(c.in, c.channels, c.pitch, c.wrap), c.out) << c.what;
    }
}

TEST(PitchResamplerTest, LengthScalesInverselyWithPitch) {
    const Samples second(44100 * 2, 0);
    for (const float pitch : {0.25f, 0.5f, 1.5f, 3.0f}) {
        const auto out = PitchResampler::Resample(second, 2, pitch, false);
        EXPECT_NEAR(static_cast<double>(out.size()) / 2, 44100 / pitch, 1.0) << pitch;
        EXPECT_EQ(out.size() % 2, 0u) << pitch;
    }
}

} // namespace
