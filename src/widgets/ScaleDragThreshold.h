#pragma once

#include "engine/core/Component.h"

namespace Tavo::Ludara {

// Makes the distance a press must travel before it becomes a drag follow the screen density:
// 10 canvas pixels, in device pixels. The engine has one canvas, so its scale factor is the
// main canvas's.
class ScaleDragThreshold : public Engine::Component {
public:
    static constexpr float kCanvasPixels = 10;

    static int ThresholdFor(float scaleFactor);

protected:
    void Start() override;
};

} // namespace Tavo::Ludara
