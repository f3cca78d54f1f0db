#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/CanvasScaler.h"

namespace Tavo::Ludara {

// On a full-screen background image: sizes it, keeping the picture's proportions, to cover the
// screen (some of it cut off) or to fit inside it (bands at two sides), at any screen shape.
class ResizeToFill : public Engine::Component {
public:
    bool scaleToFit = false;

    // The size in canvas units for a picture of aspect `pictureAspect` (width / height) on a screen
    // of `screenPixels`, scaled by `scaler`; none when the scaler matches neither width nor height.
    static std::optional<Engine::Vec2> FillSize(float pictureAspect, Engine::Vec2 screenPixels,
                                                const Engine::CanvasScaler& scaler, bool fit);

protected:
    void Start() override;
};

} // namespace Tavo::Ludara
