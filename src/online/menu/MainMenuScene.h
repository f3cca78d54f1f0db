#pragma once
// The scene "MainMenu": the navy canvas (tagged "CanvasMain") with the screen area (tagged
// "Screens"), the header over it and the back button; its MainMenuController connects the
// game-server sessions and puts the home screen in place.

namespace Engine {
class Runtime;
class View;
} // namespace Engine

namespace Tavo::Ludara {

struct MainMenuScene {
    static constexpr const char* kCanvasTag = "CanvasMain";

    // Registers the scene with its templates and hands the game-server sessions to the controller.
    static void Register(Engine::Runtime& runtime);
    static void Build(Engine::View& sceneRoot);
};

} // namespace Tavo::Ludara
