#pragma once
// The final order of a match and the positions shown on the scoreboard. Online the server's final
// score counts, on one device the points; players with equal values keep their turn order.

#include <memory>
#include <vector>

namespace Tavo::Ludara {

class Player;

class FinalStandings {
public:
    // The value a player is ranked by: `score` online, `points` on one device.
    static int ValueOf(const Player& player, bool online);
    // The players by decreasing value, a stable sort of the turn order; null entries are left out.
    static std::vector<std::shared_ptr<Player>> Order(const std::vector<std::shared_ptr<Player>>& players, bool online);
    // Dense positions from 1 for values in decreasing order: a value equal to the one before
    // shares its position, any other takes the next one (50, 30, 30, 10 give 1, 2, 2, 3).
    static std::vector<int> Positions(const std::vector<int>& values);
};

} // namespace Tavo::Ludara
