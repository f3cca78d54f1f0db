#pragma once
// The scene "GameLocal": the match screen (header, category banner, hints panel and hint viewer,
// guess panel, player strip, answer popups) over the navy background, the end-of-match screen
// kept hidden until a winner is known, and the controller that referees the match. Opened with no
// match prepared (--scene GameLocal), it shows a notice that leads back to the mode choice.

namespace Engine {
class Runtime;
class View;
} // namespace Engine

namespace Tavo::Ludara::GameLocalScene {

inline constexpr const char* kNoMatchTitle = "NENHUMA PARTIDA";
inline constexpr const char* kNoMatchMessage =
    "Nenhuma partida foi preparada para esta tela.\nEscolha um baralho e os jogadores para começar.";
inline constexpr const char* kNoMatchBackCaption = "VOLTAR";

// Registers the scene and every template it is made of.
void Register(Engine::Runtime& runtime);
void Build(Engine::View& sceneRoot);

} // namespace Tavo::Ludara::GameLocalScene
