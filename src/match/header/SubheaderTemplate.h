#pragma once
// The template "Subheader": the category banner (its picture and "SOU ..." text on a rounded
// navy panel with an orange rim), the premium badge under it, the dimming circle behind it, and
// the chosen-category strip that slides out to the banner's left.

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara::SubheaderTemplate {

void Build(Engine::View& root);
void Register(Engine::TemplateRegistry& templates);

} // namespace Tavo::Ludara::SubheaderTemplate
