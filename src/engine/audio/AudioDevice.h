#pragma once
// Chooses the mixer for a run: the silent one for headless runs and tests, SDL2_mixer on the
// audio device otherwise. When the device cannot be opened (no sound card, a CI machine) the run
// goes on with the silent mixer after one log line, so sound is never a reason to fail.

#include <memory>

#include "engine/audio/AudioMixer.h"

namespace Engine {

class Runtime;

enum class AudioOutput { Silent, Device };

class AudioDevice {
public:
    static std::shared_ptr<AudioMixer> OpenMixer(AudioOutput output);
    // A runtime on a simulated clock runs faster than real time, where real sound makes no sense.
    static AudioOutput OutputFor(const Runtime& runtime);
};

} // namespace Engine
