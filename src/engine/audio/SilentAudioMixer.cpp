#include "engine/audio/SilentAudioMixer.h"

#include <cmath>

#include "engine/audio/WavFile.h"

namespace Engine {

void SilentAudioMixer::Advance(double seconds) {
    if (!(seconds > 0)) return;
    for (Voice& voice : voices_) {
        if (!voice.active) continue;
        Playback& playback = *voice.active;
        playback.position += seconds * playback.pitch;
        if (playback.position < playback.duration) continue;
        // A clip with no samples ends at once even when looping, rather than spinning in place.
        if (playback.loop && playback.duration > 0) {
            playback.position = std::fmod(playback.position, playback.duration);
        } else {
            voice.active.reset();
        }
    }
}

double SilentAudioMixer::Position(AudioPlayerId id) const {
    if (FindPlayer(id) == nullptr) return 0;
    const auto& active = voices_[static_cast<std::size_t>(id)].active;
    return active ? active->position : 0;
}

float SilentAudioMixer::AppliedGain(AudioPlayerId id) const {
    return FindPlayer(id) == nullptr ? 0.0f : voices_[static_cast<std::size_t>(id)].gain;
}

ClipLoad SilentAudioMixer::DecodeClip(const std::filesystem::path& file) {
    const WavFile wav = WavFile::Load(file);
    if (!wav.ok()) return {nullptr, wav.error()};
    return {std::make_shared<AudioClip>(file.stem().string(), wav.DurationSeconds()), {}};
}

void SilentAudioMixer::StartVoice(AudioPlayerId id, const AudioClip& clip, const PlaySettings& settings) {
    voices_.at(static_cast<std::size_t>(id)).active =
        Playback{.position = 0, .duration = clip.durationSeconds(), .pitch = settings.pitch, .loop = settings.loop};
}

} // namespace Engine
