#pragma once
// The templates of the special-hint popup ("PopUpDicaEspecial", made hidden; it shows itself) and
// of one carousel avatar ("AvatarDicaEspecial").

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara::SpecialHintTemplates {

void BuildPopup(Engine::View& root);
void BuildAvatar(Engine::View& root);
void Register(Engine::TemplateRegistry& templates);

} // namespace Tavo::Ludara::SpecialHintTemplates
