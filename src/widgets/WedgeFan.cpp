#include "widgets/WedgeFan.h"

#include <algorithm>
#include <cmath>

#include "engine/core/View.h"

namespace Tavo::Ludara {

namespace {
constexpr float kPi = 3.14159265358979f;
}

const Engine::TextureRef* WedgeFan::Build(Engine::Painter& /*painter*/, Engine::Color color) {
    const Engine::Vec2 size = view().RectSize();
    const Engine::Vec2 centre = view().RectMin() + size * 0.5f;
    const float radius = std::min(size.x, size.y) * 0.5f;
    if (wedges <= 0 || radius <= 0) return nullptr;
    const float wedge = 2 * kPi / static_cast<float>(wedges);
    const int steps = std::max(arcSteps, 1);
    for (int w = first; w < wedges; w += 2) {
        const int hub = static_cast<int>(solidMesh_.vertices.size());
        solidMesh_.vertices.push_back({centre, color, {}});
        for (int s = 0; s <= steps; ++s) {
            // Angles run clockwise from the top, as the engine's ring segments do.
            const float angle = wedge * (static_cast<float>(w) + static_cast<float>(s) / static_cast<float>(steps));
            solidMesh_.vertices.push_back({centre + Engine::Vec2{std::sin(angle), std::cos(angle)} * radius, color, {}});
        }
        for (int s = 0; s < steps; ++s) {
            solidMesh_.indices.insert(solidMesh_.indices.end(), {hub, hub + 1 + s, hub + 2 + s});
        }
    }
    return nullptr;
}

} // namespace Tavo::Ludara
