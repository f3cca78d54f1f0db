#pragma once
// The mixer's groups: every player belongs to one, and each group has its own volume and mute.

#include <array>
#include <string_view>

namespace Engine {

enum class AudioGroup { BGM = 0, SFX = 1 };

inline constexpr std::array<AudioGroup, 2> kAudioGroups{AudioGroup::BGM, AudioGroup::SFX};

constexpr std::string_view AudioGroupName(AudioGroup group) { return group == AudioGroup::BGM ? "BGM" : "SFX"; }

} // namespace Engine
