// The players' requests during a turn: open a hint, guess or pass, type.

#include "server/game/referee/RefereeState.h"

#include "match/rules/GuessJudge.h"

namespace Tavo::Ludara::Server {

// Card requests are tried before the turn check because some of them come from players who are not
// on turn, such as a roulette stop or an out-of-turn guess. What is left must come from the
// current player while the turn's clock runs.
void Referee::State::Dispatch(const PlayerRequest& request, MatchTime now) {
    const Seat* seat = seats.Find(request.tavoId);
    if (seat == nullptr || seat->status != SeatStatus::Connected) {
        Ignore("\"" + request.cmd + "\" from a seat not connected to the match", request.tavoId);
    } else if (DispatchCards(request, now)) {
        return;
    } else if (phase != RefereePhase::Turn || request.tavoId != current) {
        Ignore("\"" + request.cmd + "\" out of turn", request.tavoId);
    } else if (request.cmd == "h") {
        OpenHint(request, now);
    } else if (request.cmd == "g") {
        Guess(request, now);
    } else if (request.cmd == "ty") {
        SendToFew(RefereeMessages::Typing(seats.ConnectedExcept(request.tavoId)));
    } else {
        Ignore("\"" + request.cmd + "\", not a request of this match", request.tavoId);
    }
}

void Referee::State::OpenHint(const PlayerRequest& request, MatchTime now) {
    const std::optional<std::uint8_t> id = request.params.GetByte("h");
    if (!id) {
        Ignore("a hint request without its number", request.tavoId);
    } else if (hintOpenedThisTurn) {
        Ignore("a second hint in one turn", request.tavoId);
    } else if (!round->CanOpen(*id)) {
        Ignore("hint " + std::to_string(*id) + ", out of range or already open", request.tavoId);
    } else {
        hintOpenedThisTurn = true;
        // The turn may already be over when this returns, since a skip-turn hint ends it at once.
        RevealHint(round->Open(*id), now);
    }
}

void Referee::State::Guess(const PlayerRequest& request, MatchTime now) {
    const std::optional<std::string> guess = TypedText(request, "g");
    if (!guess) return;
    // A turn can begin with every hint open, for example when the match had to wait after the last
    // one was opened. Its player has nothing to open and may guess straight away.
    if (!hintOpenedThisTurn && !round->AllOpen()) {
        Ignore("a guess before opening a hint", request.tavoId);
    } else if (targetChoice) {
        Ignore("a guess before choosing the special hint's target", request.tavoId);
    } else if (!Judge(request.tavoId, *guess, now)) {
        // Only a wrong guess gets here; after a right one Judge has ended the round itself.
        EndTurn(now, options.turnPause);
    }
}

// Serves guesses in and out of turn. On a wrong guess it only sends the verdict, because what
// follows differs between the two and is left to the caller.
bool Referee::State::Judge(int guesser, const std::string& guess, MatchTime now) {
    // The pass, the empty guess, is never right.
    if (!GuessJudge::IsRight(guess, round->Card().answers)) {
        Send(RefereeMessages::WrongGuess(guess));
        return false;
    }
    Seat& seat = *seats.Find(guesser);
    // The goal is not checked here. With 3 points to win, a player going from 2 to 3 is shown the
    // right answer first, and FinishRound ends the match after the pause.
    ++seat.points;
    Send(RefereeMessages::RightGuess(guess, seat.points));
    EndRound(now, options.rightAnswerPause);
    return true;
}

} // namespace Tavo::Ludara::Server
