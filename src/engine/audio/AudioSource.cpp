#include "engine/audio/AudioSource.h"

namespace Engine {

AudioSource::AudioSource(std::shared_ptr<AudioMixer> mixer, AudioGroup group)
    : mixer_(std::move(mixer)), id_(mixer_->AddPlayer(group)) {}

AudioSource::~AudioSource() { mixer_->RemovePlayer(id_); }

bool AudioSource::Play(AudioClipPtr clip, PlaySettings settings) { return mixer_->Play(id_, std::move(clip), settings); }

} // namespace Engine
