#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/WavFile.h"
#include "tools/sounds/SoundBank.h"
#include "tools/sounds/Track.h"
#include "tools/sounds/WavWriter.h"
#include "tools/sounds/Waveform.h"

namespace {

using namespace Tavo::Ludara::SoundTool;

TEST(WaveformTest, SineMatchesTheMathsLibraryOverManyTurns) {
    for (double turns = -3.0; turns <= 3.0; turns += 0.0137) {
        EXPECT_NEAR(Waveform::Sine(turns), std::sin(2 * M_PI * turns), 1e-8) << turns;
    }
    const std::pair<double, double> exact[] = {{0, 0}, {0.25, 1}, {0.5, 0}, {0.75, -1}, {1000.25, 1}};
    for (const auto& [turns, value] : exact) EXPECT_NEAR(Waveform::Sine(turns), value, 1e-9) << turns;
}

TEST(WaveformTest, NotesFollowEqualTemperament) {
    const std::pair<int, double> notes[] = {{69, 440.0}, {81, 880.0}, {57, 220.0}, {60, 261.6256}, {84, 1046.502}, {36, 65.40639}};
    for (const auto& [note, frequency] : notes) EXPECT_NEAR(Waveform::NoteFrequency(note), frequency, frequency * 1e-6) << note;
}

constexpr int kRate = 1000;

Tone Beep(double start) {
    return {.start = start, .duration = 0.3, .frequency = 37, .attack = 0.01, .decayPower = 2};
}

TEST(TrackTest, ALoopWrapsTheSoundThatCrossesItsEndOntoItsStart) {
    // A one-second loop with a tone crossing the loop point must equal the second second of the
    // same tone played every second, which is what the loop sounds like when repeated.
    Track loop(kRate, 1.0, true);
    loop.Add(Beep(0.85));
    Track repeated(kRate, 2.0, false);
    repeated.Add(Beep(0.85));
    repeated.Add(Beep(1.85));

    const auto looped = loop.ToPcm16(1.0);
    const auto steady = repeated.ToPcm16(1.0);
    ASSERT_EQ(looped.size(), 1000u);
    const std::vector<std::int16_t> secondSecond(steady.begin() + 1000, steady.end());
    EXPECT_EQ(looped, secondSecond);
    EXPECT_NE(looped.front(), 0);  // the wrapped tail really is there
}

TEST(TrackTest, AOneShotTrackDropsWhatRunsPastItsEnd) {
    Track shot(kRate, 1.0, false);
    shot.Add(Beep(0.85));
    const auto samples = shot.ToPcm16(1.0);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_NE(samples[900], 0);
}

TEST(TrackTest, MixesAreScaledToTheRequestedPeak) {
    Track track(kRate, 0.5, false);
    track.Add(Beep(0.0));
    track.Add(Beep(0.0));  // twice as loud before scaling
    for (const double peak : {0.25, 0.5, 1.0}) {
        const auto samples = track.ToPcm16(peak);
        int loudest = 0;
        for (const std::int16_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        EXPECT_EQ(loudest, static_cast<int>(std::lround(32767 * peak))) << peak;
    }
    EXPECT_EQ(Track(kRate, 0.1, false).ToPcm16(1.0), std::vector<std::int16_t>(100, 0));
}

TEST(WavWriterTest, WritesAFileTheEngineReadsBack) {
    const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32767, 1234};
    const auto bytes = WavWriter::Mono16(samples, 22050);
    ASSERT_EQ(bytes.size(), 44 + samples.size() * 2);
    const auto wav = Engine::WavFile::Parse(bytes);
    ASSERT_TRUE(wav.ok()) << wav.error();
    EXPECT_EQ(wav.format().sampleRate, 22050u);
    EXPECT_EQ(wav.format().channels, 1);
    EXPECT_EQ(wav.format().bitsPerSample, 16);
    ASSERT_EQ(wav.FrameCount(), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(static_cast<std::int16_t>(wav.data()[2 * i] | wav.data()[2 * i + 1] << 8), samples[i]);
    }
}

TEST(SoundBankTest, TheCommittedSoundsAreWhatTheGeneratorMakes) {
    const auto folder = std::filesystem::path(LUDARA_SOURCE_DIR) / "assets" / "sounds";
    const auto sounds = SoundBank::All();
    ASSERT_EQ(sounds.size(), 4u);
    for (const auto& sound : sounds) {
        std::ifstream in(folder / (sound.name + ".wav"), std::ios::binary);
        const std::vector<std::uint8_t> committed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(committed == sound.wav) << sound.name << ": run ludara-sounds and commit assets/sounds";
    }
    EXPECT_EQ(SoundBank::All()[3].wav, sounds[3].wav);
}

} // namespace
