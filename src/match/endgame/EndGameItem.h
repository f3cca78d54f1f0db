#pragma once
// One row card of the end-of-match scoreboard: position, colour, avatar (or the default figure in
// the player's colour), name, rank picture and score; online the local player's card frame is
// highlighted and a player who left before the end shows the disconnection mark.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/View.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Tavo::Ludara {

class PlacarEndGame;
class Player;

class EndGameItem : public Engine::Component {
public:
    static constexpr const char* kTemplateName = "EndGameItem";
    static constexpr const char* kPositionSuffix = "\u00B0";
    static constexpr Engine::Color kItsMeColor = Engine::Color::FromBytes(1, 159, 226, 255);

    // Set by the template.
    Engine::Weak<Engine::Text> position;
    Engine::Weak<Engine::Text> nome;
    Engine::Weak<Engine::Text> points;
    Engine::Weak<Engine::View> color;
    Engine::Weak<Engine::View> disconected;
    Engine::Weak<Engine::View> itsMeImage;
    Engine::Weak<Engine::Image> patent;
    std::vector<std::shared_ptr<Engine::Sprite>> patents;  // rank r at position r - 1
    Engine::Weak<Engine::Image> avatar;
    Engine::Weak<Engine::View> bonecoDefault;

    int playerId = 0;

    // Fills the card with the match state's player `playerId` at position `pos`.
    void Configure(int id, int pos);
    void OnClickProfile();

private:
    PlacarEndGame* Scoreboard() const;
};

} // namespace Tavo::Ludara
