#pragma once
// A referee whose every card has four hints and exactly one special hint, the last, so a test
// opens it when it chooses; hands of cards are dealt the way players win them, at the roulette.
// Which kind the special hint is depends on the seed: ArrangeSpecial tries seeds until the
// wanted kind comes up with the wanted hands.

#include <map>

#include "server/game/referee/SpecialHints.h"
#include "server/referee/Hands.h"
#include "server/referee/RefereeFixture.h"

namespace RefereeTest {

RefereeOptions CardOptions();
bool SameHand(const PowerUpHand& a, const PowerUpHand& b);

class CardsFixture : public RefereeFixture {
protected:
    static constexpr int kSpecialHint = 3;

    // Seats 1, 2, 3, a deck of Place and Year cards; runs to the first turn.
    void NewGame(std::uint32_t seed);
    // The current player opens a plain hint and answers right; runs until the next "nr" (the
    // roulette then open).
    void ScoreRound();
    // Plays rounds, stopping the roulette only for prizes that a seat still lacks, until every
    // seat holds its hand of `hands`; false when the rounds run out first. Ends at a first turn.
    bool DealHands(const std::map<int, PowerUpHand>& hands);
    // A new game in which seat `opener` opens the special hint, of kind `kind`, holding the
    // hands of `hands`; false when no seed tried gives it.
    bool ArrangeSpecial(HintType kind, int opener, const std::map<int, PowerUpHand>& hands);

    RefereeOptions cardOptions = CardOptions();
    // The points each seat scored in ScoreRound.
    std::map<int, int> points;

    PowerUpHand Cards(int tavoId) const { return referee->CardsOf(tavoId); }
    // The prize "nr" listed for the seat at the last round start.
    PowerUpType Prize(int tavoId) const;
    // The messages since the last Take with that command.
    static std::vector<RefereeMessage> Only(const std::vector<RefereeMessage>& messages, const std::string& cmd);
};

} // namespace RefereeTest
