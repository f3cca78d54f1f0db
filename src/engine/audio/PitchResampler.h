#pragma once
// Changes a clip's playback speed, and so its pitch, by resampling 16-bit interleaved frames with
// linear interpolation: pitch 2 gives half as many frames an octave up. The device mixer has no
// pitch control of its own, so a pitched voice plays a resampled copy.

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class PitchResampler {
public:
    // `wrap` treats the clip as a loop, so the frames past the end blend into the first frame
    // instead of repeating the last one.
    static std::vector<std::int16_t> Resample(std::span<const std::int16_t> samples, int channels, float pitch, bool wrap);
};

} // namespace Engine
