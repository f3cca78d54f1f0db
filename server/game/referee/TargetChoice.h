#pragma once
// The opener's choice of a target after opening a targeted special hint: the players it may
// pick (every other connected seat, in turn order), the one it points at now (the server's
// pick at first, at random) and the time by which the server settles on that one itself.

#include <vector>

#include "match/records/HintType.h"
#include "match/records/PowerUpType.h"
#include "match/rules/MatchRandom.h"
#include "server/game/referee/MatchTypes.h"

namespace Tavo::Ludara::Server {

class TargetChoice {
public:
    static constexpr int kNoTarget = -1;

    // `announced`: the card kind the hint's "h" named (the card to give, or None).
    TargetChoice(int opener, HintType kind, PowerUpType announced, std::vector<int> candidates, MatchTime deadline,
                 MatchRandom& random);

    int Opener() const { return opener_; }
    HintType Kind() const { return kind_; }
    PowerUpType Announced() const { return announced_; }
    MatchTime Deadline() const { return deadline_; }
    // kNoTarget once nobody is left to pick.
    int Pointed() const { return pointed_; }
    bool IsCandidate(int tavoId) const;

    // False, and nothing changes, for a player the opener may not pick.
    bool Point(int tavoId);
    // A candidate left the match: it can no longer be picked; the server points at another.
    void Drop(int tavoId, MatchRandom& random);

private:
    void PickAtRandom(MatchRandom& random);

    int opener_;
    HintType kind_;
    PowerUpType announced_;
    std::vector<int> candidates_;
    MatchTime deadline_;
    int pointed_ = kNoTarget;
};

} // namespace Tavo::Ludara::Server
