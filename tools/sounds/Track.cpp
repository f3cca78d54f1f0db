#include "tools/sounds/Track.h"

#include <algorithm>
#include <cmath>

#include "tools/sounds/Waveform.h"

namespace Tavo::Ludara::SoundTool {

std::vector<Partial> Tone::FundamentalOnly() { return {Partial{1, 1}}; }

Track::Track(int sampleRate, double seconds, bool loop)
    : sampleRate_(sampleRate), loop_(loop), samples_(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0) {}

double Track::Envelope(const Tone& tone, double t) const {
    if (tone.swell) {
        // Half a cosine up over the attack, a hold, half a cosine down over the same length.
        const double edge = std::min(tone.attack, tone.duration / 2);
        if (t < edge) return 0.5 - 0.5 * Waveform::Sine(0.25 + 0.5 * t / edge);
        if (t > tone.duration - edge) return 0.5 - 0.5 * Waveform::Sine(0.25 + 0.5 * (tone.duration - t) / edge);
        return 1.0;
    }
    if (t < tone.attack) return t / tone.attack;
    double fall = 1.0 - (t - tone.attack) / (tone.duration - tone.attack);
    double level = 1.0;
    for (int i = 0; i < tone.decayPower; ++i) level *= fall;
    return level;
}

void Track::Add(const Tone& tone) {
    const auto first = static_cast<std::size_t>(std::lround(tone.start * sampleRate_));
    const auto count = static_cast<std::size_t>(std::lround(tone.duration * sampleRate_));
    const double glide = tone.endFrequency > 0 ? tone.endFrequency - tone.frequency : 0.0;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = first + i;
        if (at >= samples_.size()) {
            if (!loop_) break;
            at %= samples_.size();
        }
        const double t = static_cast<double>(i) / sampleRate_;
        double value = 0;
        for (const Partial& partial : tone.partials) value += partial.gain * Waveform::Sine(phase * partial.ratio);
        double level = tone.amplitude * Envelope(tone, t);
        if (tone.tremoloDepth > 0) level *= 1.0 - tone.tremoloDepth * (0.5 + 0.5 * Waveform::Sine(tone.tremoloRate * t));
        samples_[at] += value * level;
        phase += (tone.frequency + glide * (t / tone.duration)) / sampleRate_;
    }
}

std::vector<std::int16_t> Track::ToPcm16(double peak) const {
    double loudest = 0;
    for (double sample : samples_) loudest = std::max(loudest, std::fabs(sample));
    const double scale = loudest > 0 ? peak * 32767.0 / loudest : 0.0;
    std::vector<std::int16_t> out(samples_.size());
    std::transform(samples_.begin(), samples_.end(), out.begin(), [scale](double sample) {
        return static_cast<std::int16_t>(std::clamp(std::lround(sample * scale), -32767L, 32767L));
    });
    return out;
}

} // namespace Tavo::Ludara::SoundTool
