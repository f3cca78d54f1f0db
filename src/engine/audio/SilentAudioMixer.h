#pragma once
// The mixer for headless runs and tests: it makes no sound but keeps exact state. A voice plays
// for its clip's length divided by its pitch, measured in the time given to Advance (the engine
// feeds it unscaled frame time), and a looping voice wraps around for ever. Clips are read as WAV
// files so their lengths are the real ones.

#include <optional>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace Engine {

class SilentAudioMixer final : public AudioMixer {
public:
    ~SilentAudioMixer() override { ReleasePlayers(); }

    std::string_view BackendName() const override { return "silent"; }
    void Advance(double seconds) override;

    // Seconds into the clip of the player's current voice (0 when it is not playing).
    double Position(AudioPlayerId id) const;
    // The gain the player would be heard at, as last applied.
    float AppliedGain(AudioPlayerId id) const;

protected:
    ClipLoad DecodeClip(const std::filesystem::path& file) override;
    void OnSlotsResized(std::size_t count) override { voices_.resize(count); }
    void StartVoice(AudioPlayerId id, const AudioClip& clip, const PlaySettings& settings) override;
    void StopVoice(AudioPlayerId id) override { voices_.at(static_cast<std::size_t>(id)).active.reset(); }
    bool IsVoiceActive(AudioPlayerId id) const override { return voices_.at(static_cast<std::size_t>(id)).active.has_value(); }
    void ApplyGain(AudioPlayerId id, float gain) override { voices_.at(static_cast<std::size_t>(id)).gain = gain; }

private:
    struct Playback {
        double position = 0;
        double duration = 0;
        float pitch = 1;
        bool loop = false;
    };
    struct Voice {
        std::optional<Playback> active;
        float gain = 0;
    };

    std::vector<Voice> voices_;
};

} // namespace Engine
