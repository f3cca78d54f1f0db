#pragma once
// The scene "Game", an online match: the match screen (header, category banner, hints panel and
// hint viewer, guess panel, player strip, turn clock, answer popups) in "canvasGame", the
// end-of-match scoreboard hidden in "canvasEndGame", and the GameController that stages them
// from the server's responses.

namespace Engine {
class Runtime;
class View;
} // namespace Engine

namespace Tavo::Ludara::GameScene {

inline constexpr const char* kTimerTemplate = "bgTimer";

// Registers the scene and every template it is made of.
void Register(Engine::Runtime& runtime);
void Build(Engine::View& sceneRoot);

} // namespace Tavo::Ludara::GameScene
