#pragma once
// How the scoreboard's cards show a player's figure, rank and score: the winner card and the row
// cards show them the same way.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace Engine {
class Image;
class View;
} // namespace Engine

namespace Tavo::Ludara {

class Player;

class ScoreboardFigure {
public:
    // Online the avatar picture once it has arrived; otherwise (and always on one device) the
    // default figure tinted with the player's colour.
    static void ShowAvatar(Engine::Image* avatar, Engine::View* figure, const Player& player, bool online);
    // Online the player's rank picture; hidden on one device. A rank without a picture keeps the
    // template's.
    static void ShowRank(Engine::Image* rank, const std::vector<std::shared_ptr<Engine::Sprite>>& patents,
                         const Player& player, bool online);
    // "3pts": the score online, the points on one device.
    static std::string ScoreText(const Player& player, bool online);
};

} // namespace Tavo::Ludara
