#pragma once
// One row of five star buttons on the winner card or on a row card: the local player's rating of
// that card's player after an online match. Nobody rates himself, and a same-device match has no
// ratings, so the row hides there.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/widgets/Button.h"

namespace Tavo::Ludara {

class PlacarEndGame;

class StarsController : public Engine::Component {
public:
    static constexpr int kStarCount = 5;
    static constexpr Engine::Color kOnColor = Engine::Color::FromBytes(255, 204, 0);
    static constexpr Engine::Color kOffColor = Engine::Color::FromBytes(120, 138, 150);

    // Set by the template: the star buttons, first to last.
    std::vector<Engine::Weak<Engine::Button>> starButtons;
    Engine::Weak<PlacarEndGame> placarEndGame;
    int playerId = 0;

    // Finds the scoreboard and the player this row rates (its row card's, or the winner on the
    // winner card) and shows the row only when that rating can be given.
    void Bind();
    // Star `value` (1 to 5) tapped: it and the ones before it light up, and the rating is kept.
    void OnClickStar(int value);

protected:
    void Start() override { Bind(); }

private:
    // Online, and not the local player's own row.
    bool CanRate(const PlacarEndGame* scoreboard) const;
    void Light(int value);
};

} // namespace Tavo::Ludara
