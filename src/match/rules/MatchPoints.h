#pragma once
// The points of a match refereed here: a right answer is worth one point, and the points that end
// the match depend only on how many play (alone, every right answer ends it).

#include <cstddef>
#include <cstdint>

namespace Tavo::Ludara {

class MatchPoints {
public:
    static constexpr std::uint8_t kRightAnswer = 1;
    static constexpr std::uint8_t kPointsToWinAlone = 1;
    static constexpr std::uint8_t kPointsToWin = 3;

    static constexpr std::uint8_t PointsToWin(std::size_t playerCount) {
        return playerCount == 1 ? kPointsToWinAlone : kPointsToWin;
    }
    static constexpr bool Wins(std::uint8_t points, std::uint8_t maxPoints) { return points >= maxPoints; }
};

} // namespace Tavo::Ludara
