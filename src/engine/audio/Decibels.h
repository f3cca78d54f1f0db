#pragma once
// Gains in decibels and as linear factors. The mixer's range is -80 dB (silence) to 0 dB (full):
//   linear = 10^(dB / 20) for -80 < dB <= 0, exactly 0 at or below -80 dB, 1 above 0 dB
//   dB     = 20 * log10(linear), -80 for a factor of 0 (or below 10^-4, which rounds to silence)
// Nothing is amplified past 0 dB because the device's channel volume cannot exceed full.

namespace Engine {

class Decibels {
public:
    static constexpr float kSilence = -80.0f;
    static constexpr float kFull = 0.0f;

    static float ToLinear(float decibels);
    static float FromLinear(float linear);
};

} // namespace Engine
