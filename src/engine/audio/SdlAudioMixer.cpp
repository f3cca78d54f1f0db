#include "engine/audio/SdlAudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <span>

#include "engine/audio/PitchResampler.h"
#include "platform/core/Log.h"

namespace Engine {
namespace {

// SDL2_mixer has one global device, so one mixer at a time may own it.
bool gDeviceOpen = false;

constexpr int kBytesPerSample = 2;  // the device is opened with 16-bit samples and may not change that
constexpr int kChunkFrames = 1024;

class SdlClip final : public AudioClip {
public:
    SdlClip(std::string name, double duration, Mix_Chunk* chunk) : AudioClip(std::move(name), duration), chunk_(chunk) {}
    ~SdlClip() override { Mix_FreeChunk(chunk_); }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

} // namespace

std::shared_ptr<SdlAudioMixer> SdlAudioMixer::Open(std::string& error) {
    if (gDeviceOpen) {
        error = "another mixer already holds the audio device";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Frequency and channel count may follow the device; the sample format may not, because the
    // pitch resampler works on 16-bit samples.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kChunkFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = kFrequency;
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(0);
    gDeviceOpen = true;
    return std::shared_ptr<SdlAudioMixer>(new SdlAudioMixer(frequency, channels));
}

SdlAudioMixer::~SdlAudioMixer() {
    ReleasePlayers();
    Mix_AllocateChannels(0);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gDeviceOpen = false;
}

int SdlAudioMixer::ChannelVolume(AudioPlayerId id) const {
    return FindPlayer(id) == nullptr ? 0 : Mix_Volume(id, -1);
}

ClipLoad SdlAudioMixer::DecodeClip(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) return {nullptr, file.string() + ": " + Mix_GetError()};
    const double frames = static_cast<double>(chunk->alen) / (channels_ * kBytesPerSample);
    return {std::make_shared<SdlClip>(file.stem().string(), frames / frequency_, chunk), {}};
}

void SdlAudioMixer::OnSlotsResized(std::size_t count) {
    pitched_.resize(count);
    Mix_AllocateChannels(static_cast<int>(count));
}

void SdlAudioMixer::StartVoice(AudioPlayerId id, const AudioClip& clip, const PlaySettings& settings) {
    const auto* sdlClip = dynamic_cast<const SdlClip*>(&clip);
    if (sdlClip == nullptr) {
        Platform::Log::Error("[SdlAudioMixer.Play] the clip " + clip.name() + " was loaded by another mixer");
        return;
    }
    Mix_Chunk* chunk = sdlClip->chunk();
    if (settings.pitch != 1.0f) {
        PitchedCopy& copy = pitched_.at(static_cast<std::size_t>(id));
        const std::span<const std::int16_t> source(reinterpret_cast<const std::int16_t*>(chunk->abuf),
                                                   chunk->alen / kBytesPerSample);
        copy.samples = PitchResampler::Resample(source, channels_, settings.pitch, settings.loop);
        if (copy.samples.empty()) return;
        copy.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(copy.samples.data()),
                                       static_cast<Uint32>(copy.samples.size() * kBytesPerSample));
        if (copy.chunk == nullptr) return;
        chunk = copy.chunk;
    }
    if (Mix_PlayChannel(id, chunk, settings.loop ? -1 : 0) < 0) {
        Platform::Log::Error("[SdlAudioMixer.Play] " + clip.name() + ": " + Mix_GetError());
    }
}

void SdlAudioMixer::StopVoice(AudioPlayerId id) {
    Mix_HaltChannel(id);
    PitchedCopy& copy = pitched_.at(static_cast<std::size_t>(id));
    // The quick-loaded chunk does not own its samples, so freeing it leaves them to the vector.
    Mix_FreeChunk(copy.chunk);
    copy.chunk = nullptr;
    copy.samples.clear();
}

bool SdlAudioMixer::IsVoiceActive(AudioPlayerId id) const { return Mix_Playing(id) != 0; }

void SdlAudioMixer::ApplyGain(AudioPlayerId id, float gain) {
    Mix_Volume(id, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

} // namespace Engine
