#include "server/game/bots/BotSkill.h"

#include <algorithm>

namespace Tavo::Ludara::Server {

namespace {

constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 10;

// The value at `level` on a line from `low` (lowest level) to `high` (highest level).
int Between(int low, int high, int level) {
    const int step = std::clamp(level, kLowestLevel, kHighestLevel) - kLowestLevel;
    return low + (high - low) * step / (kHighestLevel - kLowestLevel);
}

} // namespace

int BotSkill::RightChancePermille(int hintsOpen) const {
    if (hintsOpen <= 0) return 0;
    return std::min(ceilingPermille, firstHintPermille + perHintPermille * (hintsOpen - 1));
}

BotSkill BotSkill::ForLevel(int level) {
    BotSkill skill;
    skill.firstHintPermille = Between(30, 120, level);
    skill.perHintPermille = Between(40, 90, level);
    skill.wrongGuessPermille = Between(600, 350, level);
    return skill;
}

} // namespace Tavo::Ludara::Server
