#pragma once
// The templates of the card tray ("PowerUpPanel"), the card-use notice ("PopupPowerUp") and the
// out-of-turn guess popup ("PopupGuessAnytime"). The two popups are made hidden; the match
// controller shows them.

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara::CardsTemplates {

void BuildPowerUpPanel(Engine::View& root);
void BuildPopupPowerUp(Engine::View& root);
void BuildPopupGuessAnytime(Engine::View& root);
void Register(Engine::TemplateRegistry& templates);

} // namespace Tavo::Ludara::CardsTemplates
