#pragma once
// A referee over a few fixed cards, stepped by hand: the test says what happens and when, and
// reads back every message the referee sent, in order.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "match/records/HintType.h"
#include "server/game/referee/Referee.h"

namespace RefereeTest {

using namespace Tavo::Ludara;
using namespace Tavo::Ludara::Server;
using namespace std::chrono_literals;
namespace Wire = Tavo::Wire;

// Cards of our own making: a deck of `cards` drawn in a random order, category by category.
class FixedCards : public CardSource {
public:
    explicit FixedCards(std::vector<MatchCard> cards) : cards_(std::move(cards)) {}
    std::vector<CategoryType> Categories() const override;
    std::optional<MatchCard> Draw(CategoryType category, const std::set<std::pair<int, int>>& played,
                                  MatchRandom& random) const override;

private:
    std::vector<MatchCard> cards_;
};

// Card `id` with `hintCount` hints "C<id>-H<n>" and the answers "RIO DE JANEIRO" and "<id>-ANSWER".
MatchCard MakeCard(int id, int hintCount, CategoryType category = CategoryType::Place, bool premium = false);
MatchSeat MakeSeat(int tavoId, bool bot = false);
RefereeOptions ShortOptions();

class RefereeFixture : public ::testing::Test {
protected:
    // Three people (1, 2, 3) and one card per round, ten cards of five hints.
    RefereeFixture();

    void MakeReferee(std::vector<MatchSeat> seats, std::vector<MatchCard> cards, std::uint32_t seed = 7,
                     RefereeOptions options = ShortOptions());
    void Start();
    // Starts and runs the round's opening, up to its first turn.
    void StartToFirstTurn();
    // Time passes by `step`; the referee runs what fell due.
    void Wait(MatchTime step);
    void Request(int tavoId, const std::string& cmd, Wire::Object params = {});
    void OpenHint(int tavoId, int id) { Request(tavoId, "h", {{"h", id}}); }
    void Guess(int tavoId, const std::string& text) { Request(tavoId, "g", {{"g", text}}); }
    // The current player opens the next closed hint and guesses `text`.
    void PlayTurn(const std::string& text);
    // Runs the deadlines until a turn begins or the match ends.
    void ToNextTurn();

    // The messages sent since the last call (all of them also stay in `sent`).
    std::vector<RefereeMessage> Take();
    // The commands of `messages`, in order.
    static std::vector<std::string> CommandsOf(const std::vector<RefereeMessage>& messages);
    // The last message with that command among those sent so far.
    const RefereeMessage* Last(const std::string& cmd) const;
    std::vector<int> Order() const;
    int Current() const;
    int NextAfter(int tavoId) const;
    // The final score of `tavoId` in the "go" message, -1 before it.
    int FinalScore(int tavoId) const;

    RefereeOptions options = ShortOptions();
    std::optional<FixedCards> cards;
    std::optional<Referee> referee;
    MatchTime now{0};
    std::vector<RefereeMessage> sent;

private:
    void Collect();
    std::size_t taken_ = 0;
};

} // namespace RefereeTest
