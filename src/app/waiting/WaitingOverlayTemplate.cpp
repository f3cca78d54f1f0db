#include "app/waiting/WaitingOverlayTemplate.h"

#include "app/waiting/WaitingOverlay.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/gallery/GalleryKit.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"

namespace Tavo::Ludara {
namespace {

namespace Kit = Engine::GalleryKit;

void StretchOverParent(Engine::View& view) {
    view.anchorMin = {0, 0};
    view.anchorMax = {1, 1};
    view.sizeDelta = {0, 0};
}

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
    Engine::View& track = Kit::Place(root, "RingTrack", {0, 30}, WaitingOverlayTemplate::kRingSize);
    AddRing(track, {1, 1, 1, 0.16f}, 360);
    Engine::View& ring = Kit::Place(track, "Ring", {}, WaitingOverlayTemplate::kRingSize);
    AddRing(ring, Kit::kOrange, 270);
    Engine::Tweens::LocalRotate(ring, {0, 0, -360}, WaitingOverlayTemplate::kSecondsPerTurn,
                                Engine::RotateMode::FastBeyond360)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Restart)
        .SetIgnoreTimeScale();
}

void MakeMessage(Engine::View& root) {
    Engine::View& message = Kit::Label(root, "textMessage", {0, -110}, {1400, 64}, "", 36, true);
    message.GetComponent<Engine::Text>()->alignH = Engine::TextAlignH::Center;
}

} // namespace

void WaitingOverlayTemplate::Register(Engine::TemplateRegistry& registry) {
    registry.Register(WaitingOverlay::NAME_CANVAS_WAITING, Build);
}

void WaitingOverlayTemplate::Build(Engine::View& root) {
    root.tag = kTag;
    StretchOverParent(root);
    Engine::View& dim = root.CreateChild("Blocker");
    StretchOverParent(dim);
    dim.color = kDimColor;
    dim.AddComponent<Engine::Image>();  // a raycast target: taps stop here
    MakeSpinner(root);
    MakeMessage(root);
}

} // namespace Tavo::Ludara
