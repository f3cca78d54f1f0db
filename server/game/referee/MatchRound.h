#pragma once
// One round: its card, which of the card's hints are open, what kind each hint is, and who
// played its first turn. Only the first twenty hints of a card are played (hint numbers are
// 0..19 on the wire).

#include <string>
#include <vector>

#include "match/records/HintType.h"
#include "server/game/referee/MatchTypes.h"

namespace Tavo::Ludara::Server {

// A hint as the clients are shown it once opened.
struct RoundHint {
    int id = 0;
    std::string text;
    HintType type = HintType::Normal;
};

class MatchRound {
public:
    static constexpr int kMaxHints = 20;

    // Every hint starts as a plain one.
    MatchRound(MatchCard card, int firstPlayer);

    const MatchCard& Card() const { return card_; }
    int FirstPlayer() const { return firstPlayer_; }
    int HintCount() const { return static_cast<int>(open_.size()); }

    // Marks the special hints: one kind per hint, in number order.
    void SetTypes(std::vector<HintType> types);

    // A number of this card's hints that is still closed.
    bool CanOpen(int id) const;
    bool AllOpen() const;
    // Opens hint `id`, which must pass CanOpen.
    RoundHint Open(int id);
    // The open hints in number order.
    std::vector<RoundHint> OpenHints() const;

private:
    RoundHint HintAt(int id) const;

    MatchCard card_;
    int firstPlayer_;
    std::vector<HintType> types_;
    std::vector<bool> open_;
};

} // namespace Tavo::Ludara::Server
