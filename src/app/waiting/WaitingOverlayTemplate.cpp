#include "app/waiting/WaitingOverlayTemplate.h"

#include "app/waiting/WaitingOverlay.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "ui/Label.h"
#include "ui/Palette.h"

namespace Tavo::Ludara {
namespace {


Engine::Shape& AddRing(Engine::View& view, Engine::Color color, float sweep) {
    view.color = color;
    auto& ring = view.AddComponent<Engine::Shape>();
    ring.kind = Engine::Shape::Kind::RingSegment;
    ring.thickness = 0.2f;
    ring.startDegrees = 0;
    ring.sweepDegrees = sweep;
    ring.raycastTarget = false;
    return ring;
}

void MakeSpinner(Engine::View& root) {
    Engine::View& track = Engine::Place(root, "RingTrack", {0, 30}, WaitingOverlayTemplate::kRingSize);
    AddRing(track, {1, 1, 1, 0.16f}, 360);
    Engine::View& ring = Engine::Place(track, "Ring", {}, WaitingOverlayTemplate::kRingSize);
    AddRing(ring, Palette::kOrange, 270);
    Engine::Tweens::LocalRotate(ring, {0, 0, -360}, WaitingOverlayTemplate::kSecondsPerTurn,
                                Engine::RotateMode::FastBeyond360)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Restart)
        .SetIgnoreTimeScale();
}

void MakeMessage(Engine::View& root) {
    Ui::Label(root, "textMessage", {0, -110}, {1400, 64}, "", {.fontSize = 36, .bold = true, .wrap = false});
}

} // namespace

void WaitingOverlayTemplate::Register(Engine::TemplateRegistry& registry) {
    registry.Register(WaitingOverlay::NAME_CANVAS_WAITING, Build);
}

void WaitingOverlayTemplate::Build(Engine::View& root) {
    root.tag = kTag;
    Engine::Stretch(root);
    Engine::View& dim = root.CreateChild("Blocker");
    Engine::Stretch(dim);
    dim.color = kDimColor;
    dim.AddComponent<Engine::Image>();  // a raycast target: taps stop here
    MakeSpinner(root);
    MakeMessage(root);
}

} // namespace Tavo::Ludara
