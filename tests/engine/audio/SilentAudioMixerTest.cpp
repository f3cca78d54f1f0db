#include "engine/audio/SilentAudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Decibels.h"
#include "engine/audio/WavBytes.h"
#include "support/ScratchFolder.h"

namespace {

using AudioTesting::WavBytes;
using Engine::AudioGroup;
using Engine::PlaySettings;

// A mixer with a one-second clip and a half-second clip on disk.
class SilentAudioMixerTest : public ::testing::Test {
protected:
    SilentAudioMixerTest() {
        WavBytes::Write(folder.Path() / "second.wav", WavBytes::Valid({.sampleRate = 8000, .frames = 8000}));
        WavBytes::Write(folder.Path() / "half.wav", WavBytes::Valid({.channels = 2, .sampleRate = 22050, .frames = 11025}));
    }

    Engine::AudioClipPtr Clip(const char* file) {
        auto loaded = mixer.LoadClip(folder.Path() / file);
        EXPECT_TRUE(loaded.clip) << loaded.error;
        return loaded.clip;
    }

    TestSupport::ScratchFolder folder;
    Engine::SilentAudioMixer mixer;
};

TEST_F(SilentAudioMixerTest, ClipsCarryTheirNameAndLength) {
    const auto second = Clip("second.wav");
    const auto half = Clip("half.wav");
    EXPECT_EQ(second->name(), "second");
    EXPECT_DOUBLE_EQ(second->durationSeconds(), 1.0);
    EXPECT_DOUBLE_EQ(half->durationSeconds(), 0.5);
}

TEST_F(SilentAudioMixerTest, AFileIsDecodedOnceWhileItsClipIsHeld) {
    const auto first = Clip("second.wav");
    EXPECT_EQ(Clip("second.wav"), first);
    EXPECT_EQ(Clip("./second.wav"), first);
    EXPECT_NE(Clip("half.wav"), first);
}

TEST_F(SilentAudioMixerTest, MissingAndDamagedFilesFailWithTheirReason) {
    const auto missing = mixer.LoadClip(folder.Path() / "nothing.wav");
    EXPECT_FALSE(missing.clip);
    EXPECT_NE(missing.error.find("nothing.wav"), std::string::npos);

    WavBytes::Write(folder.Path() / "broken.wav", WavBytes().Riff().bytes);
    const auto broken = mixer.LoadClip(folder.Path() / "broken.wav");
    EXPECT_FALSE(broken.clip);
    EXPECT_NE(broken.error.find("no format chunk"), std::string::npos);
}

TEST_F(SilentAudioMixerTest, AVoicePlaysForItsLengthThenStops) {
    const auto player = mixer.AddPlayer(AudioGroup::SFX);
    ASSERT_TRUE(mixer.Play(player, Clip("half.wav"), {}));
    EXPECT_TRUE(mixer.IsPlaying(player));
    EXPECT_EQ(mixer.FindPlayer(player)->clip->name(), "half");

    mixer.Advance(0.3);
    EXPECT_TRUE(mixer.IsPlaying(player));
    EXPECT_DOUBLE_EQ(mixer.Position(player), 0.3);
    mixer.Advance(0.2);
    EXPECT_FALSE(mixer.IsPlaying(player));
    EXPECT_EQ(mixer.Position(player), 0.0);
    // The player remembers what it last played.
    EXPECT_EQ(mixer.FindPlayer(player)->clip->name(), "half");
}

TEST_F(SilentAudioMixerTest, ALoopWrapsAroundUntilStopped) {
    const auto player = mixer.AddPlayer(AudioGroup::BGM);
    mixer.Play(player, Clip("half.wav"), {.loop = true});
    for (int i = 0; i < 7; ++i) mixer.Advance(0.25);
    EXPECT_TRUE(mixer.IsPlaying(player));
    EXPECT_NEAR(mixer.Position(player), 0.25, 1e-9);
    EXPECT_TRUE(mixer.FindPlayer(player)->settings.loop);

    mixer.Stop(player);
    EXPECT_FALSE(mixer.IsPlaying(player));
    mixer.Advance(1);
    EXPECT_FALSE(mixer.IsPlaying(player));
}

TEST_F(SilentAudioMixerTest, PitchChangesHowLongAVoiceLasts) {
    const auto fast = mixer.AddPlayer(AudioGroup::SFX);
    const auto slow = mixer.AddPlayer(AudioGroup::SFX);
    mixer.Play(fast, Clip("second.wav"), {.pitch = 2});
    mixer.Play(slow, Clip("second.wav"), {.pitch = 0.5f});
    mixer.Advance(0.5);
    EXPECT_FALSE(mixer.IsPlaying(fast));
    EXPECT_TRUE(mixer.IsPlaying(slow));
    mixer.Advance(1.45);
    EXPECT_TRUE(mixer.IsPlaying(slow));
    mixer.Advance(0.1);
    EXPECT_FALSE(mixer.IsPlaying(slow));
}

TEST_F(SilentAudioMixerTest, PlayingAgainRestartsFromTheBeginning) {
    const auto player = mixer.AddPlayer(AudioGroup::SFX);
    mixer.Play(player, Clip("second.wav"), {});
    mixer.Advance(0.75);
    mixer.Play(player, Clip("half.wav"), {});
    EXPECT_EQ(mixer.Position(player), 0.0);
    EXPECT_EQ(mixer.FindPlayer(player)->clip->name(), "half");
    mixer.Advance(0.4);
    EXPECT_TRUE(mixer.IsPlaying(player));
}

struct SettingsCase {
    PlaySettings given;
    PlaySettings kept;
};

TEST_F(SilentAudioMixerTest, VolumeAndPitchAreClampedToWhatTheMixerCanDo) {
    const float nan = std::nanf("");
    const SettingsCase cases[] = {
        {{.volume = 0.4f, .pitch = 1.5f}, {.volume = 0.4f, .pitch = 1.5f}},
        {{.volume = 2, .pitch = 10}, {.volume = 1, .pitch = Engine::AudioMixer::kMaxPitch}},
        {{.volume = -1, .pitch = 0}, {.volume = 0, .pitch = Engine::AudioMixer::kMinPitch}},
        {{.volume = nan, .pitch = nan}, {.volume = 1, .pitch = 1}},
    };
    const auto player = mixer.AddPlayer(AudioGroup::SFX);
    for (const auto& c : cases) {
        mixer.Play(player, Clip("second.wav"), c.given);
        EXPECT_EQ(mixer.FindPlayer(player)->settings.volume, c.kept.volume);
        EXPECT_EQ(mixer.FindPlayer(player)->settings.pitch, c.kept.pitch);
    }
}

TEST_F(SilentAudioMixerTest, GainCombinesPlayerVolumeGroupVolumeAndBothMutes) {
    const auto music = mixer.AddPlayer(AudioGroup::BGM);
    const auto effect = mixer.AddPlayer(AudioGroup::SFX);
    mixer.Play(music, Clip("second.wav"), {.volume = 0.5f});
    mixer.Play(effect, Clip("second.wav"), {.volume = 1});
    EXPECT_FLOAT_EQ(mixer.AppliedGain(music), 0.5f);

    mixer.SetGroupVolume(AudioGroup::BGM, -20);
    EXPECT_FLOAT_EQ(mixer.AppliedGain(music), 0.05f);
    EXPECT_FLOAT_EQ(mixer.AppliedGain(effect), 1.0f);

    mixer.SetGroupMute(AudioGroup::SFX, true);
    EXPECT_EQ(mixer.AppliedGain(effect), 0.0f);
    EXPECT_TRUE(mixer.IsPlaying(effect));  // muted voices keep their place in time
    mixer.SetGroupMute(AudioGroup::SFX, false);
    mixer.SetPlayerMute(effect, true);
    EXPECT_EQ(mixer.AppliedGain(effect), 0.0f);
    EXPECT_TRUE(mixer.FindPlayer(effect)->muted);

    // A player added later starts with its group's settings.
    mixer.SetGroupMute(AudioGroup::SFX, true);
    const auto late = mixer.AddPlayer(AudioGroup::SFX);
    mixer.Play(late, Clip("half.wav"), {});
    EXPECT_EQ(mixer.AppliedGain(late), 0.0f);
}

TEST_F(SilentAudioMixerTest, GroupVolumeStaysInsideTheDecibelRange) {
    const std::pair<float, float> cases[] = {{-40, -40}, {12, 0}, {-200, -80}, {std::nanf(""), -80}};
    for (const auto& [given, kept] : cases) {
        mixer.SetGroupVolume(AudioGroup::SFX, given);
        EXPECT_EQ(mixer.GroupVolume(AudioGroup::SFX), kept) << given;
    }
    EXPECT_EQ(mixer.GroupVolume(AudioGroup::BGM), Engine::Decibels::kFull);
}

TEST_F(SilentAudioMixerTest, RemovedPlayersStopAndTheirSlotsAreReused) {
    const auto first = mixer.AddPlayer(AudioGroup::SFX);
    const auto second = mixer.AddPlayer(AudioGroup::SFX);
    mixer.Play(first, Clip("second.wav"), {});
    mixer.RemovePlayer(first);
    EXPECT_EQ(mixer.FindPlayer(first), nullptr);
    EXPECT_FALSE(mixer.IsPlaying(first));
    EXPECT_EQ(mixer.PlayerCount(), 1u);

    const auto again = mixer.AddPlayer(AudioGroup::BGM);
    EXPECT_EQ(again, first);
    EXPECT_FALSE(mixer.IsPlaying(again));
    EXPECT_EQ(mixer.FindPlayer(again)->clip, nullptr);
    EXPECT_NE(again, second);
}

TEST_F(SilentAudioMixerTest, UnknownPlayersAndEmptyClipsAreRefusedHarmlessly) {
    const auto player = mixer.AddPlayer(AudioGroup::SFX);
    EXPECT_FALSE(mixer.Play(player, nullptr, {}));
    EXPECT_FALSE(mixer.Play(7, Clip("second.wav"), {}));
    EXPECT_FALSE(mixer.Play(-1, Clip("second.wav"), {}));
    mixer.Stop(7);
    mixer.SetPlayerMute(7, true);
    mixer.RemovePlayer(7);
    EXPECT_FALSE(mixer.IsPlaying(7));
    EXPECT_EQ(mixer.EffectiveGain(7), 0.0f);
    EXPECT_EQ(mixer.PlayerCount(), 1u);
}

} // namespace
