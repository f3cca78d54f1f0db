#pragma once
// The mixer every sound goes through: players (one voice each) in groups, a volume in decibels
// and a mute per group, a mute and a volume per player, and clips loaded from files. This class
// keeps that state and works out each player's gain; a backend turns it into sound (or, for the
// silent one, into exact bookkeeping). Main thread only.
//
// A player's gain = its volume * the group's linear volume, or 0 when the player or its group is
// muted. Clips are cached by file while anything holds them, so one file is decoded once.

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"

namespace Engine {

using AudioPlayerId = int;

struct PlaySettings {
    float volume = 1;  // 0..1
    float pitch = 1;   // playback speed factor, which moves the pitch with it
    bool loop = false;
};

struct AudioPlayerState {
    AudioGroup group = AudioGroup::SFX;
    AudioClipPtr clip;  // the clip last started, kept while the player exists
    PlaySettings settings;
    bool muted = false;
};

struct ClipLoad {
    AudioClipPtr clip;  // empty on failure
    std::string error;
};

class AudioMixer {
public:
    static constexpr float kMinPitch = 0.25f;
    static constexpr float kMaxPitch = 4.0f;

    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    virtual ~AudioMixer() = default;

    virtual std::string_view BackendName() const = 0;

    ClipLoad LoadClip(const std::filesystem::path& file);

    AudioPlayerId AddPlayer(AudioGroup group);
    // Stops the player and frees its slot for a later AddPlayer.
    void RemovePlayer(AudioPlayerId id);
    const AudioPlayerState* FindPlayer(AudioPlayerId id) const;
    std::size_t PlayerCount() const;

    // Starts the clip from its beginning, replacing whatever the player was playing. Volume is
    // clamped to 0..1 and pitch to kMinPitch..kMaxPitch. False for an unknown player or no clip.
    bool Play(AudioPlayerId id, AudioClipPtr clip, PlaySettings settings);
    void Stop(AudioPlayerId id);
    bool IsPlaying(AudioPlayerId id) const;
    void SetPlayerMute(AudioPlayerId id, bool muted);

    void SetGroupVolume(AudioGroup group, float decibels);
    float GroupVolume(AudioGroup group) const { return groupVolume_[Index(group)]; }
    void SetGroupMute(AudioGroup group, bool muted);
    bool IsGroupMuted(AudioGroup group) const { return groupMuted_[Index(group)]; }
    float EffectiveGain(AudioPlayerId id) const;

    // Moves playback on by this much time. The device backend plays in real time and ignores it.
    virtual void Advance(double /*seconds*/) {}

protected:
    virtual ClipLoad DecodeClip(const std::filesystem::path& file) = 0;
    // Player slots now number `count` (ids 0..count-1).
    virtual void OnSlotsResized(std::size_t /*count*/) {}
    virtual void StartVoice(AudioPlayerId id, const AudioClip& clip, const PlaySettings& settings) = 0;
    virtual void StopVoice(AudioPlayerId id) = 0;
    virtual bool IsVoiceActive(AudioPlayerId id) const = 0;
    virtual void ApplyGain(AudioPlayerId id, float gain) = 0;

    // Backends call this first in their destructors, while their overrides still exist: it stops
    // every voice and lets go of every clip the players hold.
    void ReleasePlayers();

private:
    static std::size_t Index(AudioGroup group) { return static_cast<std::size_t>(group); }
    AudioPlayerState* Slot(AudioPlayerId id);
    void ApplyGroupGains(AudioGroup group);

    std::vector<std::optional<AudioPlayerState>> players_;
    std::array<float, 2> groupVolume_{0, 0};
    std::array<bool, 2> groupMuted_{false, false};
    std::map<std::filesystem::path, std::weak_ptr<const AudioClip>> clips_;
};

} // namespace Engine
