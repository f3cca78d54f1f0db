#include "engine/audio/PitchResampler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::vector<std::int16_t> PitchResampler::Resample(std::span<const std::int16_t> samples, int channels, float pitch,
                                                   bool wrap) {
    if (channels <= 0 || !(pitch > 0)) return {};
    const auto width = static_cast<std::size_t>(channels);
    const std::size_t inFrames = samples.size() / width;
    if (inFrames == 0) return {};
    const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(inFrames) / pitch));
    std::vector<std::int16_t> out(outFrames * width);
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        const double source = static_cast<double>(frame) * pitch;
        const auto first = std::min(static_cast<std::size_t>(source), inFrames - 1);
        const std::size_t second = first + 1 < inFrames ? first + 1 : (wrap ? 0 : first);
        const double blend = source - static_cast<double>(first);
        for (std::size_t c = 0; c < width; ++c) {
            const double a = samples[first * width + c];
            const double b = samples[second * width + c];
            out[frame * width + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * blend));
        }
    }
    return out;
}

} // namespace Engine
