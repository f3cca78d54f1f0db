#include "widgets/CircleAlphaAlertTemplate.h"

#include <string>

#include "engine/core/View.h"
#include "engine/ui/Shape.h"
#include "widgets/CircleAlphaAlert.h"

namespace Tavo::Ludara {

namespace {
// Twenty segments of 18 degrees: two of them make one 36-degree step of the turn.
constexpr int kSegments = 20;
constexpr float kDiameter = 2400;
}

CircleAlphaAlert& MakeCircleAlpha(Engine::View& parent) {
    Engine::View& circle = parent.CreateChild("circleAlpha");
    circle.sizeDelta = {kDiameter, kDiameter};
    auto& alert = circle.AddComponent<CircleAlphaAlert>();
    for (int i = 0; i < kSegments; ++i) {
        Engine::View& segment = circle.CreateChild("fuse" + std::to_string(i));
        segment.anchorMin = {0, 0};
        segment.anchorMax = {1, 1};
        segment.sizeDelta = {0, 0};
        auto& shape = segment.AddComponent<Engine::Shape>();
        shape.kind = Engine::Shape::Kind::RingSegment;
        shape.thickness = 1;
        shape.startDegrees = i * 360.0f / kSegments;
        shape.sweepDegrees = 360.0f / kSegments;
        shape.raycastTarget = false;
        alert.fuses.emplace_back(&shape);
    }
    alert.SetColors();
    return alert;
}

} // namespace Tavo::Ludara
