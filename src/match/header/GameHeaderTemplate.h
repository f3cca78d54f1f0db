#pragma once
// The template "GameHeader": a navy bar across the top of the match screen with the settings
// button (OnClickSettings) and the full-screen button (buttonFullscreen) at its right end.

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara::GameHeaderTemplate {

void Build(Engine::View& root);
void Register(Engine::TemplateRegistry& templates);

} // namespace Tavo::Ludara::GameHeaderTemplate
