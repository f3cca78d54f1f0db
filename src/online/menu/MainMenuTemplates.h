#pragma once
// The templates of the scene "MainMenu": the header ("Header") and the home screen
// ("ScreenMainMenu"), laid out on the 1920x1080 canvas.

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara {

struct MainMenuTemplates {
    static constexpr const char* kHeader = "Header";
    static constexpr const char* kHome = "ScreenMainMenu";
    static constexpr float kHeaderHeight = 190;

    static void Register(Engine::TemplateRegistry& registry);
    static void BuildHeader(Engine::View& root);
    static void BuildHome(Engine::View& root);
};

} // namespace Tavo::Ludara
