#pragma once
// The scene "GameLocal": the match screen (header, category banner, hints panel and hint viewer,
// guess panel, player strip, answer popups) over the navy background, the end-of-match screen
// kept hidden until a winner is known, and the controller that referees the match.

namespace Engine {
class Runtime;
class View;
} // namespace Engine

namespace Tavo::Ludara::GameLocalScene {

// Registers the scene and every template it is made of.
void Register(Engine::Runtime& runtime);
void Build(Engine::View& sceneRoot);

} // namespace Tavo::Ludara::GameLocalScene
