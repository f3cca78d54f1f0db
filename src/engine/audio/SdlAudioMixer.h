#pragma once
// The mixer on SDL2_mixer: each player is one mixer channel (channel number = player id), so
// music and effects are all chunk channels and the music player is simply the one in the BGM
// group; a chunk loops sample-exactly, which a seamless music loop needs. Clips are WAV (or any
// format SDL2_mixer decodes), converted once to the device format. SDL2_mixer has no pitch
// control, so a voice with pitch other than 1 plays a resampled copy of the clip (speed and
// pitch change together). Only one such mixer can hold the device at a time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"

struct Mix_Chunk;

namespace Engine {

class SdlAudioMixer final : public AudioMixer {
public:
    static constexpr int kFrequency = 44100;

    // Opens the default audio device. Empty, with the reason in `error`, when it cannot be opened
    // (no sound card or sound server, or another mixer already holds it).
    static std::shared_ptr<SdlAudioMixer> Open(std::string& error);
    ~SdlAudioMixer() override;

    std::string_view BackendName() const override { return "SDL2_mixer"; }
    // The channel volume the device applies, 0..128.
    int ChannelVolume(AudioPlayerId id) const;

protected:
    ClipLoad DecodeClip(const std::filesystem::path& file) override;
    void OnSlotsResized(std::size_t count) override;
    void StartVoice(AudioPlayerId id, const AudioClip& clip, const PlaySettings& settings) override;
    void StopVoice(AudioPlayerId id) override;
    bool IsVoiceActive(AudioPlayerId id) const override;
    void ApplyGain(AudioPlayerId id, float gain) override;

private:
    SdlAudioMixer(int frequency, int channels) : frequency_(frequency), channels_(channels) {}

    // A resampled copy for a pitched voice; the chunk borrows the samples.
    struct PitchedCopy {
        std::vector<std::int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };

    int frequency_;
    int channels_;
    std::vector<PitchedCopy> pitched_;
};

} // namespace Engine
