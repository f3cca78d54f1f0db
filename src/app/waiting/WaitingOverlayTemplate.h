#pragma once
// The template of the waiting overlay, registered as "CanvasWaiting": a root tagged
// "CanvasWaiting" over the whole screen, a dimming layer that takes every tap meant for the
// screen below, an orange ring that turns once a second (on real time, so a paused game still
// shows it waiting) and one text under the ring, empty unless a message is given.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara {

struct WaitingOverlayTemplate {
    static constexpr const char* kTag = "CanvasWaiting";
    static constexpr float kSecondsPerTurn = 1.0f;
    static constexpr Engine::Vec2 kRingSize{150, 150};
    static constexpr Engine::Color kDimColor{0, 0, 0, 0.62f};

    static void Register(Engine::TemplateRegistry& registry);
    static void Build(Engine::View& root);
};

} // namespace Tavo::Ludara
