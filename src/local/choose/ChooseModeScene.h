#pragma once
// The scene "ChooseMode", the client's first: the mode-choice screen and the popups it may open.

namespace Engine {
class Runtime;
class View;
} // namespace Engine

namespace Tavo::Ludara::ChooseModeScene {

// Registers the scene and every template it is made of.
void Register(Engine::Runtime& runtime);
void Build(Engine::View& sceneRoot);

} // namespace Tavo::Ludara::ChooseModeScene
