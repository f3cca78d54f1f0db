#include "engine/audio/Decibels.h"

#include <cmath>

namespace Engine {

float Decibels::ToLinear(float decibels) {
    if (std::isnan(decibels) || decibels <= kSilence) return 0.0f;
    if (decibels >= kFull) return 1.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float Decibels::FromLinear(float linear) {
    if (std::isnan(linear) || linear <= 0.0f) return kSilence;
    if (linear >= 1.0f) return kFull;
    const float decibels = 20.0f * std::log10(linear);
    return decibels < kSilence ? kSilence : decibels;
}

} // namespace Engine
