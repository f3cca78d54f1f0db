#include "tools/avatars/ArtPalette.h"

#include <cmath>
#include <cstdio>

namespace Tavo::Ludara::AvatarTool {

std::string Rgb::Hex() const {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
    return text;
}

Rgb Rgb::Shade(float amount) const {
    const float target = amount > 0 ? 255.0f : 0.0f;
    const float weight = std::fabs(amount);
    auto mix = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::lround(channel + (target - channel) * weight));
    };
    return {mix(r), mix(g), mix(b)};
}

} // namespace Tavo::Ludara::AvatarTool
