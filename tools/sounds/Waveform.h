#pragma once
// The tool's oscillator and note table. Everything is plain arithmetic (no sin, exp or pow from
// the maths library), so every machine computes the same samples and the generated files come
// out byte for byte the same wherever the tool runs.

namespace Tavo::Ludara::SoundTool {

class Waveform {
public:
    // sin(2 pi * turns), accurate to about 1e-9.
    static double Sine(double turns);
    // The equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
    static double NoteFrequency(int midiNote);
};

} // namespace Tavo::Ludara::SoundTool
