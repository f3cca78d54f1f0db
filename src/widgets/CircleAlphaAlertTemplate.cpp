#include "widgets/CircleAlphaAlertTemplate.h"

#include <string>

#include "engine/core/View.h"
#include "widgets/CircleAlphaAlert.h"
#include "widgets/WedgeFan.h"

namespace Tavo::Ludara {

namespace {
// Twenty wedges of 18 degrees, so one 36-degree step of the turn brings every wedge onto one of
// its own colour and the restart of each step cannot be seen.
constexpr int kWedges = 20;
constexpr float kDiameter = 1600;
} // namespace

CircleAlphaAlert& MakeCircleAlpha(Engine::View& parent) {
    Engine::View& circle = parent.CreateChild("circleAlpha");
    circle.sizeDelta = {kDiameter, kDiameter};
    auto& alert = circle.AddComponent<CircleAlphaAlert>();
    // fuse0 draws the even wedges and fuse1 the odd ones, so SetColors colours them alternately.
    for (int i = 0; i < 2; ++i) {
        Engine::View& segment = circle.CreateChild("fuse" + std::to_string(i));
        segment.anchorMin = {0, 0};
        segment.anchorMax = {1, 1};
        segment.sizeDelta = {0, 0};
        auto& wedges = segment.AddComponent<WedgeFan>();
        wedges.wedges = kWedges;
        wedges.first = i;
        wedges.raycastTarget = false;
        alert.fuses.emplace_back(&wedges);
    }
    alert.SetColors();
    return alert;
}

} // namespace Tavo::Ludara
