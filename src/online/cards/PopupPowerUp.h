#pragma once
// The notice that a player has played a card: the player's figure in the player's colour, name
// and the card. The match controller shows it for a few seconds with the screen blocked.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "match/records/MatchColor.h"
#include "match/records/PowerUpType.h"
#include "online/cards/PlayerFigure.h"

namespace Tavo::Ludara {

class PopupPowerUp : public Engine::Component {
public:
    static constexpr const char* kTemplateName = "PopupPowerUp";

    Engine::Weak<Engine::Text> textPlayerName;
    PlayerFigure imagePlayerAvatar;
    Engine::Weak<Engine::Text> textPowerUpName;
    Engine::Weak<Engine::View> imagePowerUp;
    // The cancel-question card, as the controller names it when it announces one.
    PowerUpType anulaSprite = PowerUpType::CancelQuestion;

    void Configure(const std::string& name, std::shared_ptr<const Engine::Sprite> avatar, MatchColor color,
                   const std::string& powerUpName, PowerUpType powerUp);
};

} // namespace Tavo::Ludara
