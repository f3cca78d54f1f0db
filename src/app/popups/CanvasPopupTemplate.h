#pragma once
// The template of the popup canvas, registered as "CanvasPopup": a root over the whole screen
// whose first child is the dimming background, a black image that starts transparent (the
// manager fades it in) and takes every tap that no popup panel takes. Popups are added after it.

#include "engine/math/Color.h"

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara {

struct CanvasPopupTemplate {
    // Named after the operation a tap on it calls.
    static constexpr const char* kBackgroundName = "OnClickAlpha";
    static constexpr Engine::Color kBackgroundColor{0, 0, 0, 0};

    static void Register(Engine::TemplateRegistry& registry);
    static void Build(Engine::View& root);
};

} // namespace Tavo::Ludara
