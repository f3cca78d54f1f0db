#pragma once
// The scene "Login": the login panel on the navy screen, with the back button to the mode
// choice in the corner.

namespace Engine {
class Runtime;
class View;
} // namespace Engine

namespace Tavo::Ludara::LoginScene {

void Register(Engine::Runtime& runtime);
void Build(Engine::View& sceneRoot);

} // namespace Tavo::Ludara::LoginScene
