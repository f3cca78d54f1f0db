#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/audio/AudioMixerDriver.h"
#include "engine/audio/SilentAudioMixer.h"
#include "engine/audio/WavBytes.h"
#include "support/ScratchFolder.h"

namespace {

using AudioTesting::WavBytes;
using Engine::AudioGroup;

// A view carrying a driver and two players of one silent mixer, and a 0.5 s clip.
class AudioSourceTest : public EngineTesting::EngineTest {
protected:
    AudioSourceTest() {
        WavBytes::Write(folder.Path() / "half.wav", WavBytes::Valid({.sampleRate = 8000, .frames = 4000}));
        clip = mixer->LoadClip(folder.Path() / "half.wav").clip;
        owner.AddComponent<Engine::AudioMixerDriver>(mixer);
    }

    TestSupport::ScratchFolder folder;
    std::shared_ptr<Engine::SilentAudioMixer> mixer = std::make_shared<Engine::SilentAudioMixer>();
    Engine::AudioClipPtr clip;
    Engine::View& owner = MakeView("owner");
    Engine::AudioSource& effect = owner.AddComponent<Engine::AudioSource>(mixer, AudioGroup::SFX);
    Engine::AudioSource& music = owner.AddComponent<Engine::AudioSource>(mixer, AudioGroup::BGM);
};

TEST_F(AudioSourceTest, EachSourceIsOnePlayerOfItsGroup) {
    EXPECT_EQ(mixer->PlayerCount(), 2u);
    EXPECT_NE(effect.playerId(), music.playerId());
    EXPECT_EQ(effect.group(), AudioGroup::SFX);
    EXPECT_EQ(music.group(), AudioGroup::BGM);

    ASSERT_TRUE(effect.Play(clip, {.volume = 0.5f}));
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(effect.clip(), clip);
    EXPECT_EQ(effect.settings().volume, 0.5f);
    effect.SetMute(true);
    EXPECT_TRUE(effect.mute());
    EXPECT_EQ(mixer->AppliedGain(effect.playerId()), 0.0f);
    EXPECT_FALSE(effect.Play(nullptr));
}

TEST_F(AudioSourceTest, FramesMovePlaybackOnInUnscaledTime) {
    effect.Play(clip);
    music.Play(clip, {.loop = true});
    runtime.SetTimeScale(0);
    runner.RunSeconds(0.4);
    EXPECT_TRUE(effect.isPlaying());
    runner.RunSeconds(0.2);
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheViewStopsAndRemovesItsPlayers) {
    effect.Play(clip, {.loop = true});
    const auto id = effect.playerId();
    runtime.Destroy(owner);
    runner.RunFrames(1);
    EXPECT_EQ(mixer->PlayerCount(), 0u);
    EXPECT_FALSE(mixer->IsPlaying(id));
}

TEST_F(AudioSourceTest, TheMixerOutlivesItsOwnerWhilePlayersHoldIt) {
    std::weak_ptr<Engine::AudioMixer> watch = mixer;
    mixer.reset();
    ASSERT_FALSE(watch.expired());
    EXPECT_TRUE(effect.Play(clip));
    runtime.Destroy(owner);
    runner.RunFrames(1);
    EXPECT_TRUE(watch.expired());
}

} // namespace
