#include "match/endgame/FinalStandings.h"

#include <algorithm>
#include <iterator>

#include "match/records/Player.h"

namespace Tavo::Ludara {

int FinalStandings::ValueOf(const Player& player, bool online) { return online ? player.score : player.points; }

std::vector<std::shared_ptr<Player>> FinalStandings::Order(const std::vector<std::shared_ptr<Player>>& players,
                                                           bool online) {
    std::vector<std::shared_ptr<Player>> ordered;
    std::copy_if(players.begin(), players.end(), std::back_inserter(ordered), [](const auto& player) { return player != nullptr; });
    std::stable_sort(ordered.begin(), ordered.end(), [online](const auto& a, const auto& b) {
        return ValueOf(*a, online) > ValueOf(*b, online);
    });
    return ordered;
}

std::vector<int> FinalStandings::Positions(const std::vector<int>& values) {
    std::vector<int> positions;
    positions.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i == 0) {
            positions.push_back(1);
        } else {
            positions.push_back(values[i] == values[i - 1] ? positions.back() : positions.back() + 1);
        }
    }
    return positions;
}

} // namespace Tavo::Ludara
