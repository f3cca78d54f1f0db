#pragma once
// One player in the special-hint popup's carousel: figure, name and a border that turns yellow
// once the chooser has confirmed the target.

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "match/records/Player.h"
#include "online/cards/PlayerFigure.h"
#include "widgets/CarouselAvatar.h"

namespace Tavo::Ludara {

class AvatarDicaEspecial : public Engine::Component, public CarouselAvatar {
public:
    static constexpr const char* kTemplateName = "AvatarDicaEspecial";
    static constexpr Engine::Color kSelectedBorder = Engine::Color::FromBytes(255, 214, 0);

    Engine::Weak<Engine::Text> textName;
    PlayerFigure figure;
    Engine::Weak<Engine::View> border;
    int playerId = -1;

    void Configure(const Player& player);
    void SetAvatarBorderSelected();
    int CarouselPlayerId() const override { return playerId; }
};

} // namespace Tavo::Ludara
