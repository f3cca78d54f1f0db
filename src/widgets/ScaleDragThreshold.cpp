#include "widgets/ScaleDragThreshold.h"

#include <cmath>

#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"

namespace Tavo::Ludara {

int ScaleDragThreshold::ThresholdFor(float scaleFactor) { return static_cast<int>(std::lround(scaleFactor * kCanvasPixels)); }

void ScaleDragThreshold::Start() {
    if (Engine::EventSystem* events = Engine::EventSystem::Current()) {
        events->pixelDragThreshold = ThresholdFor(Engine::Screen::scaleFactor());
    }
}

} // namespace Tavo::Ludara
