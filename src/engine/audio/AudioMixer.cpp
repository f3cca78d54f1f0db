#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Decibels.h"

namespace Engine {
namespace {

float Clamped(float value, float low, float high, float ifNan) {
    return std::isnan(value) ? ifNan : std::clamp(value, low, high);
}

} // namespace

ClipLoad AudioMixer::LoadClip(const std::filesystem::path& file) {
    const auto key = file.lexically_normal();
    if (auto found = clips_.find(key); found != clips_.end()) {
        if (auto alive = found->second.lock()) return {std::move(alive), {}};
    }
    std::erase_if(clips_, [](const auto& entry) { return entry.second.expired(); });
    ClipLoad loaded = DecodeClip(file);
    if (loaded.clip) clips_[key] = loaded.clip;
    return loaded;
}

AudioPlayerId AudioMixer::AddPlayer(AudioGroup group) {
    auto free = std::find_if(players_.begin(), players_.end(), [](const auto& slot) { return !slot; });
    if (free == players_.end()) {
        players_.emplace_back();
        free = players_.end() - 1;
        OnSlotsResized(players_.size());
    }
    free->emplace();
    (*free)->group = group;
    const auto id = static_cast<AudioPlayerId>(free - players_.begin());
    ApplyGain(id, EffectiveGain(id));
    return id;
}

void AudioMixer::RemovePlayer(AudioPlayerId id) {
    if (Slot(id) == nullptr) return;
    StopVoice(id);
    players_[static_cast<std::size_t>(id)].reset();
}

AudioPlayerState* AudioMixer::Slot(AudioPlayerId id) {
    if (id < 0 || static_cast<std::size_t>(id) >= players_.size()) return nullptr;
    auto& slot = players_[static_cast<std::size_t>(id)];
    return slot ? &*slot : nullptr;
}

const AudioPlayerState* AudioMixer::FindPlayer(AudioPlayerId id) const {
    return const_cast<AudioMixer*>(this)->Slot(id);
}

std::size_t AudioMixer::PlayerCount() const {
    return static_cast<std::size_t>(std::count_if(players_.begin(), players_.end(), [](const auto& slot) { return slot.has_value(); }));
}

bool AudioMixer::Play(AudioPlayerId id, AudioClipPtr clip, PlaySettings settings) {
    AudioPlayerState* player = Slot(id);
    if (player == nullptr || !clip) return false;
    settings.volume = Clamped(settings.volume, 0.0f, 1.0f, 1.0f);
    settings.pitch = Clamped(settings.pitch, kMinPitch, kMaxPitch, 1.0f);
    StopVoice(id);
    player->clip = std::move(clip);
    player->settings = settings;
    ApplyGain(id, EffectiveGain(id));
    StartVoice(id, *player->clip, settings);
    return true;
}

void AudioMixer::Stop(AudioPlayerId id) {
    if (Slot(id) != nullptr) StopVoice(id);
}

bool AudioMixer::IsPlaying(AudioPlayerId id) const {
    return FindPlayer(id) != nullptr && IsVoiceActive(id);
}

void AudioMixer::SetPlayerMute(AudioPlayerId id, bool muted) {
    AudioPlayerState* player = Slot(id);
    if (player == nullptr) return;
    player->muted = muted;
    ApplyGain(id, EffectiveGain(id));
}

void AudioMixer::SetGroupVolume(AudioGroup group, float decibels) {
    groupVolume_[Index(group)] = Clamped(decibels, Decibels::kSilence, Decibels::kFull, Decibels::kSilence);
    ApplyGroupGains(group);
}

void AudioMixer::SetGroupMute(AudioGroup group, bool muted) {
    groupMuted_[Index(group)] = muted;
    ApplyGroupGains(group);
}

float AudioMixer::EffectiveGain(AudioPlayerId id) const {
    const AudioPlayerState* player = FindPlayer(id);
    if (player == nullptr || player->muted || IsGroupMuted(player->group)) return 0.0f;
    return player->settings.volume * Decibels::ToLinear(GroupVolume(player->group));
}

void AudioMixer::ApplyGroupGains(AudioGroup group) {
    for (std::size_t i = 0; i < players_.size(); ++i) {
        if (players_[i] && players_[i]->group == group) {
            const auto id = static_cast<AudioPlayerId>(i);
            ApplyGain(id, EffectiveGain(id));
        }
    }
}

void AudioMixer::ReleasePlayers() {
    for (std::size_t i = 0; i < players_.size(); ++i) RemovePlayer(static_cast<AudioPlayerId>(i));
}

} // namespace Engine
