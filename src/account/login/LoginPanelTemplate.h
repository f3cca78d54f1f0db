#pragma once
// The template of the login panel, registered as "LoginPanel": a rounded card with the two tabs
// over it and the eight panels inside (named "panel" + the PanelType's name), every field with
// its error box and every button named after its handler, built with the game's UI kit.

#include <functional>

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara {

struct LoginPanelTemplate {
    static constexpr const char* kName = "LoginPanel";

    static constexpr const char* kTabLoginCaption = "ENTRAR";
    static constexpr const char* kTabSignupCaption = "CADASTRAR";

    static void Register(Engine::TemplateRegistry& registry);
    static void Build(Engine::View& root);
    // The panel made inside `parent` with its own finish action (the deck list's embedded panel).
    static Engine::View* Embed(Engine::View& parent, std::function<void()> finished);
};

} // namespace Tavo::Ludara
