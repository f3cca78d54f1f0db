// The device mixer against SDL's "dummy" audio driver, which consumes sound in real time without
// hardware, and the fallback to the silent mixer when no driver can be opened. Nothing here
// depends on how fast the dummy device plays: a voice is checked only right after it starts.
#include "engine/audio/SdlAudioMixer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Runtime.h"
#include "engine/audio/WavBytes.h"
#include "platform/core/Log.h"
#include "support/ScratchFolder.h"

namespace {

using AudioTesting::WavBytes;
using Engine::AudioGroup;

class SdlAudioMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        WavBytes::Write(folder.Path() / "tone.wav", WavBytes::Valid({.channels = 1, .sampleRate = 22050, .frames = 44100}));
        std::string error;
        mixer = Engine::SdlAudioMixer::Open(error);
        ASSERT_TRUE(mixer) << "the dummy audio driver did not open: " << error;
    }
    void TearDown() override { ::unsetenv("SDL_AUDIODRIVER"); }

    TestSupport::ScratchFolder folder;
    std::shared_ptr<Engine::SdlAudioMixer> mixer;
};

TEST_F(SdlAudioMixerTest, ClipsAreConvertedToTheDeviceButKeepTheirLength) {
    const auto loaded = mixer->LoadClip(folder.Path() / "tone.wav");
    ASSERT_TRUE(loaded.clip) << loaded.error;
    EXPECT_EQ(loaded.clip->name(), "tone");
    EXPECT_NEAR(loaded.clip->durationSeconds(), 2.0, 0.001);
    EXPECT_EQ(mixer->LoadClip(folder.Path() / "tone.wav").clip, loaded.clip);

    const auto missing = mixer->LoadClip(folder.Path() / "none.wav");
    EXPECT_FALSE(missing.clip);
    EXPECT_NE(missing.error.find("none.wav"), std::string::npos);
}

TEST_F(SdlAudioMixerTest, PlayersAreChannelsThatStartAndStop) {
    const auto clip = mixer->LoadClip(folder.Path() / "tone.wav").clip;
    const auto music = mixer->AddPlayer(AudioGroup::BGM);
    const auto effect = mixer->AddPlayer(AudioGroup::SFX);
    ASSERT_TRUE(mixer->Play(music, clip, {.loop = true}));
    ASSERT_TRUE(mixer->Play(effect, clip, {.pitch = 1.5f}));
    EXPECT_TRUE(mixer->IsPlaying(music));
    EXPECT_TRUE(mixer->IsPlaying(effect));

    mixer->Stop(effect);
    EXPECT_FALSE(mixer->IsPlaying(effect));
    EXPECT_TRUE(mixer->IsPlaying(music));
    mixer->RemovePlayer(music);
    EXPECT_FALSE(mixer->IsPlaying(music));
}

TEST_F(SdlAudioMixerTest, ChannelVolumeFollowsTheGain) {
    const auto clip = mixer->LoadClip(folder.Path() / "tone.wav").clip;
    const auto effect = mixer->AddPlayer(AudioGroup::SFX);
    EXPECT_EQ(mixer->ChannelVolume(effect), 128);
    mixer->Play(effect, clip, {.volume = 0.5f});
    EXPECT_EQ(mixer->ChannelVolume(effect), 64);
    mixer->SetGroupVolume(AudioGroup::SFX, -6.0206f);
    EXPECT_EQ(mixer->ChannelVolume(effect), 32);
    mixer->SetPlayerMute(effect, true);
    EXPECT_EQ(mixer->ChannelVolume(effect), 0);
    mixer->SetPlayerMute(effect, false);
    mixer->SetGroupVolume(AudioGroup::SFX, -80);
    EXPECT_EQ(mixer->ChannelVolume(effect), 0);
}

TEST_F(SdlAudioMixerTest, OnlyOneMixerHoldsTheDevice) {
    std::string error;
    EXPECT_FALSE(Engine::SdlAudioMixer::Open(error));
    EXPECT_NE(error.find("already"), std::string::npos);
    mixer.reset();
    EXPECT_TRUE(Engine::SdlAudioMixer::Open(error)) << error;
}

TEST(AudioDeviceTest, AnUnopenableDeviceFallsBackToSilenceWithOneLogLine) {
    std::vector<std::string> lines;
    Platform::Log::SetSink([&](Platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const auto mixer = Engine::AudioDevice::OpenMixer(Engine::AudioOutput::Device);
    ::unsetenv("SDL_AUDIODRIVER");
    Platform::Log::SetSink({});

    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->BackendName(), "silent");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[AudioDevice]"), std::string::npos);
}

TEST(AudioDeviceTest, SilentOutputNeverTouchesTheDevice) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto silent = Engine::AudioDevice::OpenMixer(Engine::AudioOutput::Silent);
    EXPECT_EQ(silent->BackendName(), "silent");
    // The device is still free for a real mixer.
    std::string error;
    EXPECT_TRUE(Engine::SdlAudioMixer::Open(error)) << error;
    ::unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioDeviceTest, SimulatedClocksGetTheSilentOutput) {
    Engine::Runtime simulated(std::make_unique<Engine::SimulatedClock>());
    EXPECT_EQ(Engine::AudioDevice::OutputFor(simulated), Engine::AudioOutput::Silent);
}

} // namespace
