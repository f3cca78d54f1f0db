#include "app/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/persistence/LocalData.h"
#include "app/persistence/StorageError.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixerDriver.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Runtime.h"
#include "engine/core/Weak.h"
#include "platform/core/AssetFolder.h"
#include "platform/core/Log.h"

namespace Kelto {
namespace {

struct State {
    Engine::Weak<Engine::View> managerView;
    Engine::Weak<Engine::AudioMixerDriver> driver;
    Engine::Weak<Engine::AudioSource> bgmAudioSource;
    std::vector<Engine::Weak<Engine::AudioSource>> sfxAudioSources;
    std::map<std::string, Engine::AudioClipPtr, std::less<>> cachedSFXs;
};

State& Current() {
    static State state;
    return state;
}

bool IsChannel(Audio::Channel channel) { return channel == Audio::Channel::BGM || channel == Audio::Channel::SFX; }

Engine::AudioGroup GroupOf(Audio::Channel channel) {
    return channel == Audio::Channel::BGM ? Engine::AudioGroup::BGM : Engine::AudioGroup::SFX;
}

std::string VolumeKey(Audio::Channel channel) { return "volume" + Audio::ChannelName(channel); }
std::string MuteKey(Audio::Channel channel) { return "mute" + Audio::ChannelName(channel); }

// A full disk or a read-only data folder must not take the sound settings down with it: the
// setting still applies for this run, and the log says why it will not survive a restart.
template <typename T>
void Store(const std::string& key, T value) {
    try {
        LocalData::Set(key, value);
    } catch (const StorageError& error) {
        Platform::Log::Error(Platform::Log::TaggedLine("Kelto.Audio", "cannot store " + key + ": " + error.what()));
    }
}

// A clip name is a plain file name inside sounds/: nothing that could reach another folder.
bool IsClipName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

} // namespace

void Audio::Init(int preCreatedAudioSources) {
    State& state = Current();
    if (state.managerView) return;
    if (!Engine::Runtime::HasCurrent()) {
        Platform::Log::Error(Platform::Log::TaggedLine("Kelto.Audio.Init", "no engine runtime exists; no sound"));
        return;
    }
    // Whatever a previous manager left (its runtime is gone) belongs to that manager's mixer.
    state = State{};
    Engine::Runtime& runtime = Engine::Runtime::Current();
    auto mixer = Engine::AudioDevice::OpenMixer(Engine::AudioDevice::OutputFor(runtime));
    Engine::View& view = runtime.CreateView(std::string(kManagerName));
    runtime.DontDestroyOnLoad(view);
    state.managerView = &view;
    state.driver = &view.AddComponent<Engine::AudioMixerDriver>(mixer);
    state.bgmAudioSource = &view.AddComponent<Engine::AudioSource>(mixer, Engine::AudioGroup::BGM);
    for (int i = 0; i < preCreatedAudioSources; ++i) state.sfxAudioSources.emplace_back(CreateAudioSource());

    for (const Channel channel : {Channel::BGM, Channel::SFX}) {
        const std::string key = VolumeKey(channel);
        SetVolume(channel, LocalData::HasKey(key) ? LocalData::Get<float>(key) : 1.0f);
    }
    for (const Channel channel : {Channel::BGM, Channel::SFX}) {
        const std::string key = MuteKey(channel);
        SetMute(channel, LocalData::HasKey(key) && LocalData::Get<bool>(key));
    }
}

bool Audio::EnsureInit() {
    Init();
    return static_cast<bool>(Current().managerView);
}

void Audio::Play(std::string_view clipName, float volume, float pitch, bool loop, bool doCache) {
    if (!EnsureInit()) return;
    if (const auto clip = LoadClip(clipName, doCache)) Play(clip, volume, pitch, loop);
}

void Audio::Play(const Engine::AudioClipPtr& clip, float volume, float pitch, bool loop) {
    if (!EnsureInit()) return;
    if (!clip) {
        Platform::Log::Error(Platform::Log::TaggedLine("Kelto.Audio.Play", "no clip given"));
        return;
    }
    auto& pool = Current().sfxAudioSources;
    std::erase_if(pool, [](const auto& source) { return !source; });
    auto free = std::find_if(pool.begin(), pool.end(), [](const auto& source) { return !source->isPlaying(); });
    Engine::AudioSource* player = free != pool.end() ? free->Get() : pool.emplace_back(CreateAudioSource()).Get();
    player->Play(clip, {.volume = volume, .pitch = pitch, .loop = loop});
}

void Audio::PlayBGM(const Engine::AudioClipPtr& clip, float volume, float pitch) {
    if (!EnsureInit()) return;
    if (!clip) {
        Platform::Log::Error(Platform::Log::TaggedLine("Kelto.Audio.PlayBGM", "no clip given"));
        return;
    }
    Current().bgmAudioSource->Play(clip, {.volume = volume, .pitch = pitch, .loop = true});
}

void Audio::SetVolume(Channel channel, float value) {
    if (!IsChannel(channel) || !EnsureInit()) return;
    value = std::isnan(value) ? 1.0f : std::clamp(value, 0.0f, 1.0f);
    const float decibels = Engine::Decibels::kSilence + (Engine::Decibels::kFull - Engine::Decibels::kSilence) * value;
    Current().driver->mixer().SetGroupVolume(GroupOf(channel), decibels);
    Store(VolumeKey(channel), value);
}

void Audio::SetMute(Channel channel, bool value) {
    if (!IsChannel(channel) || !EnsureInit()) return;
    State& state = Current();
    if (channel == Channel::SFX) {
        for (const auto& source : state.sfxAudioSources) {
            if (source) source->SetMute(value);
        }
    } else {
        state.bgmAudioSource->SetMute(value);
    }
    Store(MuteKey(channel), value);
}

Engine::AudioSource* Audio::CreateAudioSource() {
    if (!EnsureInit()) return nullptr;
    State& state = Current();
    auto& source = state.managerView->AddComponent<Engine::AudioSource>(state.driver->sharedMixer(), Engine::AudioGroup::SFX);
    const std::string key = MuteKey(Channel::SFX);
    if (LocalData::HasKey(key) && LocalData::Get<bool>(key)) source.SetMute(true);
    return &source;
}

Engine::AudioClipPtr Audio::LoadClip(std::string_view clipName, bool doCache) {
    if (!EnsureInit()) return nullptr;
    State& state = Current();
    if (const auto cached = state.cachedSFXs.find(clipName); cached != state.cachedSFXs.end()) return cached->second;
    if (!IsClipName(clipName)) {
        Platform::Log::Error(Platform::Log::TaggedLine("Kelto.Audio.Play", "not a clip name: \"" + std::string(clipName) + "\""));
        return nullptr;
    }
    const auto file = Platform::AssetFolder::Path(kSoundsFolder) / (std::string(clipName) + ".wav");
    auto loaded = state.driver->mixer().LoadClip(file);
    if (!loaded.clip) {
        Platform::Log::Error(Platform::Log::TaggedLine("Kelto.Audio.Play", "no clip \"" + std::string(clipName) + "\": " + loaded.error));
        return nullptr;
    }
    if (doCache) state.cachedSFXs.emplace(std::string(clipName), loaded.clip);
    return loaded.clip;
}

std::string Audio::ChannelName(Channel channel) {
    // A value outside the enumeration is named by its number, so it never passes for a channel.
    return IsChannel(channel) ? std::string(Engine::AudioGroupName(GroupOf(channel)))
                              : std::to_string(static_cast<int>(channel));
}

Engine::View* Audio::managerView() { return Current().managerView.Get(); }

Engine::AudioMixer* Audio::mixer() {
    const auto& driver = Current().driver;
    return driver ? &driver->mixer() : nullptr;
}

Engine::AudioSource* Audio::bgmAudioSource() { return Current().bgmAudioSource.Get(); }

std::vector<Engine::AudioSource*> Audio::sfxAudioSources() {
    std::vector<Engine::AudioSource*> sources;
    for (const auto& source : Current().sfxAudioSources) {
        if (source) sources.push_back(source.Get());
    }
    return sources;
}

bool Audio::IsCached(std::string_view clipName) { return Current().cachedSFXs.contains(clipName); }

} // namespace Kelto
