#include "tools/sounds/Waveform.h"

#include <cmath>

namespace Tavo::Ludara::SoundTool {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kSemitone = 1.0594630943592953;  // 2^(1/12)

} // namespace

double Waveform::Sine(double turns) {
    // Reduce to a quarter turn either side of zero, where the odd Taylor series converges fast.
    double p = turns - std::floor(turns);
    if (p >= 0.5) p -= 1.0;
    if (p > 0.25) p = 0.5 - p;
    if (p < -0.25) p = -0.5 - p;
    const double x = kTwoPi * p;
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n <= 7; ++n) {
        term *= -x2 / ((2.0 * n) * (2.0 * n + 1.0));
        sum += term;
    }
    return sum;
}

double Waveform::NoteFrequency(int midiNote) {
    double frequency = 440.0;
    for (int n = 69; n < midiNote; ++n) frequency *= kSemitone;
    for (int n = 69; n > midiNote; --n) frequency /= kSemitone;
    return frequency;
}

} // namespace Tavo::Ludara::SoundTool
