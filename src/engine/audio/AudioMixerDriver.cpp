#include "engine/audio/AudioMixerDriver.h"

#include "engine/core/Runtime.h"

namespace Engine {

void AudioMixerDriver::Update() { mixer_->Advance(runtime().time().unscaledDeltaTime); }

} // namespace Engine
