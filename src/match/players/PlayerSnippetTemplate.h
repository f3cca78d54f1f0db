#pragma once
// The template "PlayerSnippet": one player's card (a rounded navy card with the avatar in a ring
// of the player's colour, the name, the rank picture, the point bubbles, the disconnection mark,
// and the status bubble that slides out below the card on the player's turn).

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara::PlayerSnippetTemplate {

void Build(Engine::View& root);
void Register(Engine::TemplateRegistry& templates);

} // namespace Tavo::Ludara::PlayerSnippetTemplate
