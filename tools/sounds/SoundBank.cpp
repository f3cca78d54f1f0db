#include "tools/sounds/SoundBank.h"

#include <array>

#include "tools/sounds/Track.h"
#include "tools/sounds/WavWriter.h"
#include "tools/sounds/Waveform.h"

namespace Tavo::Ludara::SoundTool {
namespace {

constexpr int kRate = static_cast<int>(SoundBank::kSampleRate);

Sound Finish(std::string name, const Track& track, double peak) {
    return {std::move(name), WavWriter::Mono16(track.ToPcm16(peak), SoundBank::kSampleRate)};
}

// A band-limited sawtooth: every harmonic up to `count` at 1/k.
std::vector<Partial> Sawtooth(int count) {
    std::vector<Partial> partials;
    for (int k = 1; k <= count; ++k) partials.push_back({static_cast<double>(k), 1.0 / k});
    return partials;
}

// The loop's harmony: four bars of four beats at 80 beats a minute (12 s).
constexpr double kBeat = 0.75;
constexpr double kBar = 4 * kBeat;
struct Chord {
    int root;                  // MIDI note of the bass
    std::array<int, 4> tones;  // MIDI notes of the pad, low to high
};
constexpr std::array<Chord, 4> kProgression{{
    {48, {60, 64, 67, 71}},  // C major seventh
    {45, {57, 60, 64, 67}},  // A minor seventh
    {41, {53, 57, 60, 64}},  // F major seventh
    {43, {55, 59, 62, 64}},  // G with the sixth
}};
constexpr std::array<int, 8> kArpeggio{0, 1, 2, 3, 2, 1, 2, 3};
constexpr std::array<double, 8> kArpeggioAccent{1.0, 0.7, 0.85, 0.7, 0.9, 0.7, 0.85, 0.65};

void AddPad(Track& track, double start, int note) {
    // Two voices a hair apart beat slowly against each other; the swell overlaps the next bar
    // so the chords blend into one another (and the last one into the first).
    for (const double detune : {0.9985, 1.0015}) {
        track.Add({.start = start, .duration = kBar + 0.8, .frequency = Waveform::NoteFrequency(note) * detune,
                   .amplitude = 0.16, .attack = 1.0, .swell = true, .partials = {{1, 1}, {2, 0.15}}});
    }
}

void AddBass(Track& track, double start, int note) {
    track.Add({.start = start, .duration = 1.4, .frequency = Waveform::NoteFrequency(note), .amplitude = 0.35,
               .attack = 0.02, .decayPower = 2, .partials = {{1, 1}, {2, 0.3}}});
}

void AddPluck(Track& track, double start, int note, double accent) {
    track.Add({.start = start, .duration = 0.9, .frequency = Waveform::NoteFrequency(note), .amplitude = 0.22 * accent,
               .attack = 0.004, .decayPower = 4, .partials = {{1, 1}, {2, 0.25}, {3, 0.08}}});
}

} // namespace

std::vector<Sound> SoundBank::All() { return {Click(), RightAnswer(), WrongAnswer(), BackgroundLoop()}; }

Sound SoundBank::Click() {
    // A short wooden tick: an inharmonic high partial over a soft low body, both gone in 50 ms.
    Track track(kRate, 0.06, false);
    track.Add({.duration = 0.035, .frequency = 1200, .attack = 0.0015, .decayPower = 4, .partials = {{1, 1}, {2.7, 0.25}}});
    track.Add({.duration = 0.05, .frequency = 420, .amplitude = 0.5, .attack = 0.002, .decayPower = 3});
    return Finish("Click", track, 0.45);
}

Sound SoundBank::RightAnswer() {
    // A rising major arpeggio (C6, E6, G6) of bell tones, the last one ringing longest.
    Track track(kRate, 0.9, false);
    const std::array<int, 3> notes{84, 88, 91};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        track.Add({.start = 0.09 * static_cast<double>(i), .duration = i + 1 == notes.size() ? 0.72 : 0.65,
                   .frequency = Waveform::NoteFrequency(notes[i]), .amplitude = i == 1 ? 0.9 : 1.0, .attack = 0.003,
                   .partials = {{1, 1}, {2, 0.35}, {3, 0.12}, {4.2, 0.05}}});
    }
    return Finish("rightAnswer", track, 0.7);
}

Sound SoundBank::WrongAnswer() {
    // Two rough sawtooth voices a semitone apart sliding down an octave, with a flutter.
    Track track(kRate, 0.6, false);
    for (const auto& [from, level] : {std::pair{196.0, 1.0}, std::pair{185.0, 0.5}}) {
        track.Add({.duration = 0.58, .frequency = from, .endFrequency = from / 2, .amplitude = level, .attack = 0.01,
                   .decayPower = 2, .tremoloRate = 18, .tremoloDepth = 0.35, .partials = Sawtooth(10)});
    }
    return Finish("wrongAnswer", track, 0.6);
}

Sound SoundBank::BackgroundLoop() {
    Track track(kRate, kBar * kProgression.size(), true);
    for (std::size_t bar = 0; bar < kProgression.size(); ++bar) {
        const Chord& chord = kProgression[bar];
        const double start = kBar * static_cast<double>(bar);
        for (const int note : chord.tones) AddPad(track, start, note);
        AddBass(track, start, chord.root);
        AddBass(track, start + 2 * kBeat, chord.root);
        for (std::size_t step = 0; step < kArpeggio.size(); ++step) {
            AddPluck(track, start + kBeat / 2 * static_cast<double>(step), chord.tones[kArpeggio[step]] + 12,
                     kArpeggioAccent[step]);
        }
    }
    return Finish("backgroundLoop", track, 0.5);
}

} // namespace Tavo::Ludara::SoundTool
