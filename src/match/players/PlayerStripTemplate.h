#pragma once
// The template "PlayerStrip": the strip across the top of the match screen (anchored to the
// canvas top), whose container lays the player cards out in a centred row.

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara::PlayerStripTemplate {

void Build(Engine::View& root);
// Registers "PlayerStrip" and the card template "PlayerSnippet" it creates its cards from.
void Register(Engine::TemplateRegistry& templates);

} // namespace Tavo::Ludara::PlayerStripTemplate
