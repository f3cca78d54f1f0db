/*
 * Fills the card-use notice through weak references, skipping a part that is gone; the played card
 * is painted onto the existing face, so one popup serves for any card.
 */
#include "online/cards/PopupPowerUp.h"

#include "engine/core/View.h"
#include "online/cards/CardLook.h"

namespace Tavo::Ludara {

void PopupPowerUp::Configure(const std::string& name, std::shared_ptr<const Engine::Sprite> avatar, MatchColor color,
                             const std::string& powerUpName, PowerUpType powerUp) {
    if (Engine::Text* text = textPlayerName.Get()) text->text = name;
    imagePlayerAvatar.Show(avatar, color);
    if (Engine::Text* text = textPowerUpName.Get()) text->text = powerUpName;
    if (Engine::View* card = imagePowerUp.Get()) CardLook::Paint(*card, powerUp);
}

} // namespace Tavo::Ludara
