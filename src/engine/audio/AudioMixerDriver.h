#pragma once
// Moves a mixer's playback on by each frame's unscaled time, so voices end in step with the
// game's clock (sound keeps playing while the game's time scale is 0). Put one on the view that
// owns the players; it shares ownership of the mixer with them.

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioMixerDriver final : public Component {
public:
    explicit AudioMixerDriver(std::shared_ptr<AudioMixer> mixer) : mixer_(std::move(mixer)) {}

    AudioMixer& mixer() const { return *mixer_; }
    const std::shared_ptr<AudioMixer>& sharedMixer() const { return mixer_; }

protected:
    void Update() override;

private:
    std::shared_ptr<AudioMixer> mixer_;
};

} // namespace Engine
