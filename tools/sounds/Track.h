#pragma once
// A mono mixing buffer of a fixed length and the tones written into it. A looping track wraps
// whatever runs past its end back onto its beginning, so the sound that crosses the loop point
// continues at the start and the loop has no seam.

#include <cstdint>
#include <vector>

namespace Tavo::Ludara::SoundTool {

struct Partial {
    double ratio = 1;  // of the tone's frequency
    double gain = 1;
};

struct Tone {
    double start = 0;         // seconds
    double duration = 0.1;    // seconds, attack included
    double frequency = 440;   // at the start
    double endFrequency = 0;  // a linear glide to this frequency; 0 keeps it steady
    double amplitude = 1;
    double attack = 0.002;    // seconds of linear rise
    int decayPower = 3;       // after the attack the level falls as (1 - x)^decayPower
    // Tones whose level should hold and then fade (pads) use a raised-cosine swell instead.
    bool swell = false;
    double tremoloRate = 0;   // Hz
    double tremoloDepth = 0;  // 0..1
    std::vector<Partial> partials = FundamentalOnly();

    // The plain tone: its fundamental alone. Made out of line: GCC 12 sees an uninitialised read
    // in an inlined copy of the brace-initialised list once optimised (a false positive).
    static std::vector<Partial> FundamentalOnly();
};

class Track {
public:
    Track(int sampleRate, double seconds, bool loop);

    void Add(const Tone& tone);
    // Scales the mix so that its loudest sample reaches `peak` (of full scale), then rounds to
    // 16-bit samples.
    std::vector<std::int16_t> ToPcm16(double peak) const;

    int sampleRate() const { return sampleRate_; }
    std::size_t size() const { return samples_.size(); }

private:
    double Envelope(const Tone& tone, double t) const;

    int sampleRate_;
    bool loop_;
    std::vector<double> samples_;
};

} // namespace Tavo::Ludara::SoundTool
