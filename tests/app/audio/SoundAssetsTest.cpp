// The shipped sounds in assets/sounds: real WAV files of the expected format and length, level
// and shape. That they are exactly what the generator makes is checked with the generator.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"

namespace {

constexpr std::uint32_t kRate = 22050;

std::filesystem::path SoundFile(const std::string& name) {
    return std::filesystem::path(LUDARA_SOURCE_DIR) / "assets" / "sounds" / (name + ".wav");
}

std::vector<std::int16_t> Samples(const Engine::WavFile& wav) {
    std::vector<std::int16_t> samples(wav.data().size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(wav.data()[2 * i] | wav.data()[2 * i + 1] << 8);
    }
    return samples;
}

Engine::WavFile Load(const std::string& name) {
    Engine::WavFile wav = Engine::WavFile::Load(SoundFile(name));
    EXPECT_TRUE(wav.ok()) << wav.error();
    return wav;
}

// Zero crossings per second over [from, to) seconds: a rough pitch reading.
double CrossingRate(std::span<const std::int16_t> samples, double from, double to) {
    const auto first = static_cast<std::size_t>(from * kRate);
    const auto last = static_cast<std::size_t>(to * kRate);
    int crossings = 0;
    for (std::size_t i = first; i + 1 < last; ++i) crossings += (samples[i] < 0) != (samples[i + 1] < 0);
    return crossings / (to - from);
}

double Rms(std::span<const std::int16_t> samples) {
    double sum = 0;
    for (const std::int16_t sample : samples) sum += static_cast<double>(sample) * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

struct Shipped {
    const char* name;
    std::uint32_t frames;
};

constexpr Shipped kShipped[] = {
    {"Click", 1323},             // 60 ms
    {"rightAnswer", 19845},      // 0.9 s
    {"wrongAnswer", 13230},      // 0.6 s
    {"backgroundLoop", 264600},  // 12 s
};

TEST(SoundAssetsTest, EachSoundIsSixteenBitMonoPcmOfItsLength) {
    for (const auto& sound : kShipped) {
        const auto wav = Load(sound.name);
        EXPECT_EQ(wav.format().encoding, Engine::WavFormat::kPcm) << sound.name;
        EXPECT_EQ(wav.format().bitsPerSample, 16) << sound.name;
        EXPECT_EQ(wav.format().channels, 1) << sound.name;
        EXPECT_EQ(wav.format().sampleRate, kRate) << sound.name;
        EXPECT_EQ(wav.FrameCount(), sound.frames) << sound.name;
    }
}

TEST(SoundAssetsTest, SdlReadsTheSameFormatAndLength) {
    for (const auto& sound : kShipped) {
        SDL_AudioSpec wav{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV(SoundFile(sound.name).string().c_str(), &wav, &buffer, &length), nullptr) << SDL_GetError();
        EXPECT_EQ(wav.freq, static_cast<int>(kRate)) << sound.name;
        EXPECT_EQ(wav.format, AUDIO_S16LSB) << sound.name;
        EXPECT_EQ(wav.channels, 1) << sound.name;
        EXPECT_EQ(length, sound.frames * 2) << sound.name;
        SDL_FreeWAV(buffer);
    }
}

TEST(SoundAssetsTest, LevelsAreAudibleAndNeverClip) {
    for (const auto& sound : kShipped) {
        const auto samples = Samples(Load(sound.name));
        const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
        const int peak = std::max(-static_cast<int>(*low), static_cast<int>(*high));
        EXPECT_GT(peak, 32767 * 0.3) << sound.name;
        EXPECT_LT(peak, 32767 * 0.95) << sound.name;
    }
}

TEST(SoundAssetsTest, TheMusicLoopHasNoSeam) {
    const auto samples = Samples(Load("backgroundLoop"));
    int largestStep = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) largestStep = std::max(largestStep, std::abs(samples[i + 1] - samples[i]));
    // The step from the last sample back to the first is like any other step inside the clip...
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
    // ...and the sound does not fade out and back in around the loop point.
    const std::size_t edge = kRate / 20;
    const double overall = Rms(samples);
    EXPECT_GT(Rms(std::span(samples).first(edge)), overall * 0.5);
    EXPECT_GT(Rms(std::span(samples).last(edge)), overall * 0.5);
}

TEST(SoundAssetsTest, TheRightAnswerRisesAndTheWrongAnswerFalls) {
    const auto right = Samples(Load("rightAnswer"));
    EXPECT_GT(CrossingRate(right, 0.2, 0.4), 1.3 * CrossingRate(right, 0.0, 0.08));
    const auto wrong = Samples(Load("wrongAnswer"));
    EXPECT_GT(CrossingRate(wrong, 0.0, 0.1), 1.3 * CrossingRate(wrong, 0.45, 0.55));
    // The wrong answer is the lower sound of the two.
    EXPECT_LT(CrossingRate(wrong, 0.0, 0.1), CrossingRate(right, 0.0, 0.08) / 2);
}

} // namespace
