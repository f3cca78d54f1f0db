#pragma once
// The chat panel's template ("ChatCanvas"): the open button with its badges on the screen's
// right edge, the backdrop, and the panel that slides in from the right with its two tabs, the
// two rolls, the input field and the send button.

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara::ChatPanelTemplate {

void Build(Engine::View& root);
void Register(Engine::TemplateRegistry& templates);

} // namespace Tavo::Ludara::ChatPanelTemplate
