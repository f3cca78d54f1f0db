#pragma once
// A player attached to a view: one voice of a mixer, in one group. It holds its mixer, so the
// mixer lives as long as any player of it; destroying the component (or its view) stops the
// voice and frees the mixer's slot.

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSource final : public Component {
public:
    AudioSource(std::shared_ptr<AudioMixer> mixer, AudioGroup group);
    ~AudioSource() override;

    // Starts the clip from its beginning; false (and silent) for no clip.
    bool Play(AudioClipPtr clip, PlaySettings settings = {});
    void Stop() { mixer_->Stop(id_); }
    bool isPlaying() const { return mixer_->IsPlaying(id_); }
    void SetMute(bool muted) { mixer_->SetPlayerMute(id_, muted); }
    bool mute() const { return state().muted; }

    AudioGroup group() const { return state().group; }
    // The clip last started and the settings it was started with.
    const AudioClipPtr& clip() const { return state().clip; }
    const PlaySettings& settings() const { return state().settings; }
    AudioPlayerId playerId() const { return id_; }
    AudioMixer& mixer() const { return *mixer_; }

private:
    const AudioPlayerState& state() const { return *mixer_->FindPlayer(id_); }

    std::shared_ptr<AudioMixer> mixer_;
    AudioPlayerId id_;
};

} // namespace Engine
