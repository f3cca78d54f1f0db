#pragma once
// The client's sound player: one music player and a pool of effect players on the view
// "AudioManager", which is made once and kept across scene changes, with a volume and a mute per
// channel that the local data table keeps between runs ("volume" + channel name, float 0..1, 1
// when missing; "mute" + channel name, bool, false when missing). Effects are played by clip
// name from the asset folder's sounds/ (name + ".wav") and cached by name. The pool grows only
// when every effect player is busy and never shrinks. Main thread; a runtime must exist.
//
// The view dies with its runtime; the next use then builds a new manager and restores the
// stored settings again.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/View.h"

namespace Kelto {

class Audio {
public:
    enum class Channel { BGM = 0, SFX = 1 };
    static constexpr std::string_view kManagerName = "AudioManager";
    static constexpr std::string_view kSoundsFolder = "sounds";

    // Makes the manager (a second call does nothing) with that many effect players ready, and
    // restores the stored volumes and mutes, writing them back so that all four keys exist.
    static void Init(int preCreatedAudioSources = 0);

    static void Play(std::string_view clipName, float volume = 1, float pitch = 1, bool loop = false, bool doCache = true);
    static void Play(const Engine::AudioClipPtr& clip, float volume = 1, float pitch = 1, bool loop = false);
    // On the music player, looping.
    static void PlayBGM(const Engine::AudioClipPtr& clip, float volume = 1, float pitch = 1);

    // `value` is clamped to 0..1; the channel's mixer group goes to -80 dB + 80 dB * value.
    static void SetVolume(Channel channel, float value);
    static void SetMute(Channel channel, bool value);

    // A new effect player on the manager, muted when the stored "muteSFX" is true. It is not
    // part of the pool until Play adds it. None only when no runtime exists.
    static Engine::AudioSource* CreateAudioSource();

    // The clip of that name, from the cache or loaded from sounds/ (and cached when `doCache`);
    // empty, with a log line, when there is no such clip.
    static Engine::AudioClipPtr LoadClip(std::string_view clipName, bool doCache = true);

    static std::string ChannelName(Channel channel);

    // Read-only views of the state, for the settings popup and tests; none of them creates the
    // manager.
    static Engine::View* managerView();
    static Engine::AudioMixer* mixer();
    static Engine::AudioSource* bgmAudioSource();
    static std::vector<Engine::AudioSource*> sfxAudioSources();
    static bool IsCached(std::string_view clipName);

private:
    static bool EnsureInit();
};

} // namespace Kelto
