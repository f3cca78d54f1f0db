#include "engine/audio/AudioDevice.h"

#include "engine/audio/SdlAudioMixer.h"
#include "engine/audio/SilentAudioMixer.h"
#include "engine/core/Runtime.h"
#include "platform/core/Log.h"

namespace Engine {

std::shared_ptr<AudioMixer> AudioDevice::OpenMixer(AudioOutput output) {
    if (output == AudioOutput::Device) {
        std::string error;
        if (auto mixer = SdlAudioMixer::Open(error)) return mixer;
        Platform::Log::Warning("[AudioDevice] the audio device cannot be opened (" + error + "); sound is off for this run");
    }
    return std::make_shared<SilentAudioMixer>();
}

AudioOutput AudioDevice::OutputFor(const Runtime& runtime) {
    return runtime.clock().IsSimulated() ? AudioOutput::Silent : AudioOutput::Device;
}

} // namespace Engine
