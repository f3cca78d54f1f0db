#pragma once
// The referee's private state and the steps of a match: where the match stands, the seats, the
// running round and its clock, and what the referee has to say. Referee.cpp turns the public
// events into these steps; RefereeState.cpp holds the flow of turns and rounds and the seats
// leaving and coming back, RefereeRequests.cpp the players' requests, RefereeCards.cpp the
// special hints, power-up cards and the roulette.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "match/rules/MatchRandom.h"
#include "server/game/referee/CardDealer.h"
#include "server/game/referee/MatchLog.h"
#include "server/game/referee/MatchRound.h"
#include "server/game/referee/PowerUpUse.h"
#include "server/game/referee/Referee.h"
#include "server/game/referee/RefereeMessages.h"
#include "server/game/referee/RoulettePrizes.h"
#include "server/game/referee/SeatTable.h"
#include "server/game/referee/TargetChoice.h"
#include "server/game/referee/TurnClock.h"

namespace Tavo::Ludara::Server {

// Where the match stands; each phase but Turn (which runs on the clock) and Waiting ends at its
// own deadline.
enum class RefereePhase {
    NotStarted,
    RoundIntro,  // "nr" sent, the clients' round-start animations run
    Turn,        // the current player's clock runs
    TurnPause,   // a turn ended without a point; the next one follows
    RoundPause,  // a round ended; the next one (or the end) follows
    Waiting,     // too few players connected to play on
    OutOfTurnGuess,  // a card lets another player guess; the turn's clock is held
    TurnResume,      // that guess failed; the held turn carries on
    Over,
};

struct Referee::State {
    State(RefereeOptions opts, std::string room, std::vector<MatchSeat> players, const CardSource& cards,
          std::uint32_t seed);

    // What a waiting match does once enough players are back.
    enum class Resume { Turn, Round };

    RefereeOptions options;
    SeatTable seats;
    CardDealer dealer;
    MatchRandom random;
    MatchLog log;
    TurnClock clock;

    RefereePhase phase = RefereePhase::NotStarted;
    std::optional<MatchTime> phaseDue;
    Resume resume = Resume::Round;
    std::optional<MatchRound> round;
    bool roundRunning = false;
    int current = -1;  // the current (or, between turns, the last) player
    bool hintOpenedThisTurn = false;
    MatchTime startedAt{0};
    std::vector<RefereeMessage> outbox;
    MatchResult result;

    // Special hints, power-up cards and the roulette.
    RoulettePrizes roulette;
    bool rouletteNext = false;  // none at the match's first round, nor after a cancelled question
    std::optional<TargetChoice> targetChoice;
    int anytimeGuesser = -1;
    std::optional<CategoryType> chosenCategory;

    // Plumbing.
    void Ignore(std::string_view what, int tavoId) const;
    // A request's typed text (a guess, an out-of-turn guess as it is typed); none, logged, when it
    // is absent or longer than any guess field lets a player type: every seat would be sent it.
    std::optional<std::string> TypedText(const PlayerRequest& request, std::string_view key) const;
    void Send(RefereeMessage message) { outbox.push_back(std::move(message)); }
    // A message meant for a few seats is dropped when none of them is there: an empty list
    // would mean everyone.
    void SendToFew(RefereeMessage message);
    std::optional<MatchTime> NextDeadline() const;
    // Every deadline up to `now`, each at its own time so that pauses never drift.
    void RunDue(MatchTime now);
    // Logs a seat's event and runs what fell due before it. The seat; null, with a log line, when
    // the number is not at this table or the match is over.
    Seat* SeatEvent(MatchEventKind kind, int tavoId, MatchTime now);

    // The flow of a match.
    void BeginRound(MatchTime now, int candidate);
    void BeginTurn(MatchTime now, int candidate);
    // A turn without a point; the round ends with it once every hint is open.
    void EndTurn(MatchTime now, MatchTime pause);
    void EndRound(MatchTime now, MatchTime pause);
    void EndMatch(MatchTime now);
    // A round opens with the player after the last round's last turn; the first with the first
    // seat of the turn order (-1 makes the search start there).
    int NextRoundCandidate() const;

    // Seats leaving and coming back.
    void AfterSeatLeft(int tavoId, MatchTime now);
    void ResumeIfEnough(MatchTime now);
    RefereeMessages::ReconnectState Snapshot() const;

    // Requests.
    void Dispatch(const PlayerRequest& request, MatchTime now);

    // Special hints, power-up cards and the roulette.
    // Draws the round's roulette prizes, none at a round without a roulette; "nr" carries them.
    std::vector<int> DealPrizes();
    // Sends an opened hint and carries out what a special one does at once.
    void RevealHint(const RoundHint& hint, MatchTime now);
    // A card, roulette, target or out-of-turn guess request, handled or refused; false for any
    // other request.
    bool DispatchCards(const PlayerRequest& request, MatchTime now);
    // A seat left while its target choice or its out-of-turn guess was on.
    void CardsSeatLeft(int tavoId, MatchTime now);
    // When the open target choice falls due; none without one.
    std::optional<MatchTime> ChoiceDue() const;
    void SettleTarget(int target);
    void EndOutOfTurnGuess(MatchTime now);
    void ResumeHeldTurn(MatchTime now);

private:
    std::optional<MatchTime> PlayDue() const;
    void RunPhaseDeadline(MatchTime at);
    void Wait(Resume next);
    void Tick(MatchTime at);
    void FinishRound(MatchTime now);
    void FillResult(MatchTime now);
    void GiveUpSeat(int tavoId, MatchTime now);
    void OpenHint(const PlayerRequest& request, MatchTime now);
    void Guess(const PlayerRequest& request, MatchTime now);
    // Sends the verdict on a guess; a right one scores and ends the round. True when right.
    bool Judge(int guesser, const std::string& guess, MatchTime now);

    CardMoment MomentFor(int tavoId) const;
    void UseCard(PowerUpType kind, const PlayerRequest& request, MatchTime now);
    std::optional<CategoryType> OfferedCategory(const PlayerRequest& request) const;
    void StopRoulette(int tavoId);
    // The target named in a "sht" or "shc" of the choosing opener; none (logged) otherwise.
    std::optional<int> PickedTarget(const PlayerRequest& request);
    void GuessOutOfTurn(const PlayerRequest& request, MatchTime now);
};

} // namespace Tavo::Ludara::Server
