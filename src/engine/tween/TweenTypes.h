#pragma once
// What a tween animates and how it repeats.

#include <cstdint>

namespace Engine {

enum class TweenProperty : std::uint8_t {
    LocalPosition, LocalPositionX, LocalPositionY, LocalPositionZ,
    AnchoredPosition, AnchoredPositionX, AnchoredPositionY,
    Scale, ScaleX, ScaleY, ScaleZ,
    LocalRotation, WorldRotation,
    Color, ColorAlpha, GroupAlpha,
    Size,
    Float,
};

enum class LoopType : std::uint8_t {
    Restart,  // each loop starts again from the start value
    Yoyo,     // each loop plays the previous one backwards
};

enum class RotateMode : std::uint8_t {
    Fast,           // each angle takes the shorter way to its target
    FastBeyond360,  // angles travel the whole numeric distance, so several turns are possible
};

} // namespace Engine
