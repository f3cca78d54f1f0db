#pragma once
// The template "CanvasEndGame": the end-of-match screen. A full-screen navy canvas with the title
// "FIM DE JOGO" waiting above the top edge, the scoreboard (`PlacarEndGame`, on the view
// "placarEndGame": the winner card and the container of the row cards) and the buttons home and
// new match waiting below the bottom edge; the scoreboard's set-up brings them in.

#include "engine/math/Vector.h"

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara::EndGameTemplate {

inline constexpr const char* kName = "CanvasEndGame";
inline constexpr const char* kTitle = "FIM DE JOGO";
inline constexpr const char* kHomeCaption = "IN\u00CDCIO";
inline constexpr const char* kNewMatchCaption = "NOVO JOGO";
inline constexpr const char* kWinnerCaption = "VENCEDOR";
// Off-screen starting places of the title (from the top edge) and the buttons (from the bottom).
inline constexpr float kTitleStartY = 140;
inline constexpr float kButtonsStartY = -120;

void Build(Engine::View& root);
// Registers "CanvasEndGame" and the row card template "EndGameItem" it creates.
void Register(Engine::TemplateRegistry& templates);

} // namespace Tavo::Ludara::EndGameTemplate
