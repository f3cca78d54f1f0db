#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFactor(Vec2 pixelSize) const {
    if (pixelSize.x <= 0 || pixelSize.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float byWidth = std::log2(pixelSize.x / referenceResolution.x);
    const float byHeight = std::log2(pixelSize.y / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

} // namespace Engine
