#include "ui/RingOutline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/View.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Shape.h"
#include "ui/Palette.h"

namespace Tavo::Ludara::Ui {
namespace {

// sRGB channel to linear light.
double Linear(float channel) {
    const double c = channel;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Engine::Color color) {
    return 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b);
}

Engine::View& Outline(Engine::View& ring) {
    if (Engine::View* made = ring.Find(kRingOutlineName)) return *made;
    Engine::View& outline = Engine::Fill(ring, kRingOutlineName);
    outline.color = Palette::kFigureWell;
    auto& shape = outline.AddComponent<Engine::Shape>();
    shape.kind = Engine::Shape::Kind::RingSegment;
    shape.sweepDegrees = 360;
    const float radius = std::min(ring.RectSize().x, ring.RectSize().y) / 2;
    shape.thickness = radius > 0 ? std::min(1.0f, kRingOutlineWidth / radius) : 1.0f;
    shape.raycastTarget = false;
    return outline;
}

} // namespace

double ContrastRatio(Engine::Color a, Engine::Color b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool NeedsOutlineOnNavy(Engine::Color color) { return ContrastRatio(color, Palette::kNavy) < kMinRingContrast; }

void TintRing(Engine::View& ring, Engine::Color color) {
    ring.color = color;
    const bool needed = NeedsOutlineOnNavy(color);
    if (needed || ring.Find(kRingOutlineName) != nullptr) Outline(ring).SetActive(needed);
}

} // namespace Tavo::Ludara::Ui
