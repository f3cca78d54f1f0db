#pragma once
// Registers the templates of the popup frame: the popup canvas ("CanvasPopup") and the message
// box ("PopupMessage").

namespace Engine {
class TemplateRegistry;
} // namespace Engine

namespace Tavo::Ludara {

struct PopupTemplates {
    static void Register(Engine::TemplateRegistry& registry);
};

} // namespace Tavo::Ludara
