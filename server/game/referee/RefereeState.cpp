// The flow of a match (rounds, turns, the clock, the end) and the seats leaving and coming back.

#include "server/game/referee/RefereeState.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "server/game/referee/SpecialHints.h"

namespace Tavo::Ludara::Server {

// Members are built in the order RefereeState.h declares them, so `seats` reads the players before
// `log` moves them away. Declaring `log` first would leave the table without its players.
Referee::State::State(RefereeOptions opts, std::string room, std::vector<MatchSeat> players, const CardSource& cards,
                      std::uint32_t seed)
    : options(opts), seats(players), dealer(cards), random(seed), log(seed, std::move(players)), clock(opts.turnSeconds) {
    result.roomName = std::move(room);
}

// --- plumbing ---

void Referee::State::Ignore(std::string_view what, int tavoId) const {
    Platform::Log::Tagged("Referee",
                          result.roomName + ": ignored from " + std::to_string(tavoId) + ": " + std::string(what));
}

std::optional<std::string> Referee::State::TypedText(const PlayerRequest& request, std::string_view key) const {
    // The guess fields hold 60 characters, at most 4 bytes each in UTF-8.
    constexpr std::size_t kMaxTypedBytes = 256;
    std::optional<std::string> text = request.params.GetString(key);
    if (!text) {
        Ignore("\"" + request.cmd + "\" without its text", request.tavoId);
    } else if (text->size() > kMaxTypedBytes) {
        // The size counts bytes, not characters: 60 characters of 4 bytes make 240 and pass. A
        // longer text is dropped whole rather than cut, so nobody is judged on a guess they did
        // not type.
        Ignore("\"" + request.cmd + "\" with a text of " + std::to_string(text->size()) + " bytes", request.tavoId);
        text.reset();
    }
    return text;
}

void Referee::State::SendToFew(RefereeMessage message) {
    if (!message.to.empty()) {
        Send(std::move(message));
    }
}

std::optional<MatchTime> Referee::State::PlayDue() const {
    // Phases without a deadline of their own, such as Waiting, leave phaseDue empty, so nothing
    // falls due from play.
    if (phase != RefereePhase::Turn) {
        return phaseDue;
    }
    const std::optional<MatchTime> choice = ChoiceDue();
    // The earlier of the two wins, and the choice wins a tie: with both due at 12000 the choice is
    // settled first, and the next pass of RunDue runs the tick. Without a tick the choice is
    // compared with itself and wins.
    return choice && *choice <= clock.NextTick().value_or(*choice) ? choice : clock.NextTick();
}

std::optional<MatchTime> Referee::State::NextDeadline() const {
    if (phase == RefereePhase::Over) {
        return std::nullopt;
    }
    std::optional<MatchTime> due = PlayDue();
    // A seat's closing window also wins a tie, so the seat is given up before a turn could begin
    // at the same instant. RunDue tests for the same equality to tell the two kinds apart.
    if (const Seat* leaving = seats.FirstToGiveUp(); leaving != nullptr && (!due || leaving->keptUntil <= *due)) {
        due = leaving->keptUntil;
    }
    return due;
}

void Referee::State::RunDue(MatchTime now) {
    // The deadline is asked for again after each step, because a step can change the phase, the
    // seats or the clock. Steps get their own due time: a turn due at 5000 begins at 5000 even if
    // `now` is 9000, and what it makes due by 9000 runs in the same loop. Each step must move or
    // clear its deadline, or the loop would not end.
    for (auto due = NextDeadline(); due && *due <= now; due = NextDeadline()) {
        const Seat* leaving = seats.FirstToGiveUp();
        if (leaving != nullptr && leaving->keptUntil == *due) {
            GiveUpSeat(leaving->player.tavoId, *due);
        } else {
            RunPhaseDeadline(*due);
        }
    }
}

Seat* Referee::State::SeatEvent(MatchEventKind kind, int tavoId, MatchTime now) {
    log.Add({kind, now, {tavoId, {}, {}}});
    // The overdue steps may end the match or close this seat's window, so the phase is checked
    // only after them.
    RunDue(now);
    Seat* seat = seats.Find(tavoId);
    if (seat == nullptr || phase == RefereePhase::Over) {
        Ignore("a seat's event for a seat not at the table, or after the end", tavoId);
        return nullptr;
    }
    return seat;
}

void Referee::State::RunPhaseDeadline(MatchTime at) {
    switch (phase) {
    case RefereePhase::Turn:
        // A choice falling due with the clock's tick is settled first, so "shc" precedes the time-out.
        if (ChoiceDue() == at) {
            SettleTarget(targetChoice->Pointed());
        } else {
            Tick(at);
        }
        break;
    case RefereePhase::OutOfTurnGuess: EndOutOfTurnGuess(at); break;
    case RefereePhase::TurnResume: ResumeHeldTurn(at); break;
    case RefereePhase::RoundIntro: BeginTurn(at, round->FirstPlayer()); break;
    // With nobody else connected the last player becomes the candidate again, and BeginTurn
    // decides whether the match has to wait.
    case RefereePhase::TurnPause: BeginTurn(at, seats.NextConnectedAfter(current).value_or(current)); break;
    case RefereePhase::RoundPause: FinishRound(at); break;
    case RefereePhase::NotStarted:
    case RefereePhase::Waiting:
    case RefereePhase::Over: break;
    }
}

// --- the flow of a match ---

void Referee::State::Wait(Resume next) {
    // With no phase deadline and a stopped clock, only the reconnect windows can still fall due.
    // The match moves on through ResumeIfEnough or ends when too many seats are given up.
    phase = RefereePhase::Waiting;
    phaseDue.reset();
    clock.Stop();
    resume = next;
}

void Referee::State::BeginRound(MatchTime now, int candidate) {
    if (seats.MustEnd()) {
        EndMatch(now);
        return;
    }
    if (seats.MustWait()) {
        Wait(Resume::Round);
        return;
    }
    // The chosen category is used up by this deal only. Taking it after the checks above keeps it
    // for the round that follows a wait.
    std::optional<MatchCard> card = dealer.Deal(random, std::exchange(chosenCategory, std::nullopt));
    if (!card) {
        Platform::Log::Tagged("Referee", result.roomName + ": no card left to deal, the match ends");
        EndMatch(now);
        return;
    }
    // The search must find a connected seat, which the wait check above has to ensure; the result
    // is used without a test.
    const int first = *seats.ConnectedFrom(candidate);
    round.emplace(std::move(*card), first);
    round->SetTypes(SpecialHints::Mark(round->HintCount(), options.mostSpecialHints, random));
    roundRunning = true;
    ++result.rounds;
    // DealPrizes has to run before the roulette is asked whether it is open below. With the
    // default options the first turn then starts 5000 ms after "nr", or 22000 ms after it with a
    // roulette.
    Send(RefereeMessages::NewRound(first, round->Card(), DealPrizes()));
    phase = RefereePhase::RoundIntro;
    phaseDue = now + options.roundStartDelay + (roulette.IsOpen() ? options.rouletteTime : MatchTime{0});
}

void Referee::State::BeginTurn(MatchTime now, int candidate) {
    if (seats.MustWait()) {
        // The candidate is remembered as the current player, because ResumeIfEnough passes
        // `current` back in when the match goes on.
        current = candidate;
        Wait(Resume::Turn);
        return;
    }
    // The candidate may have dropped since being picked, so the turn goes to the first connected
    // seat from there on.
    current = *seats.ConnectedFrom(candidate);
    hintOpenedThisTurn = false;
    roulette.Close();
    targetChoice.reset();
    Send(RefereeMessages::NewTurn(current));
    phase = RefereePhase::Turn;
    phaseDue.reset();
    clock.Start(now);
}

void Referee::State::Tick(MatchTime at) {
    const int secondsLeft = clock.Tick();
    Send(RefereeMessages::Countdown(secondsLeft));
    // The clients get "cdu" with 0 first and then the time-out as a wrong guess, so the turn ends
    // as after any other failed guess.
    if (secondsLeft == 0) {
        Send(RefereeMessages::WrongGuess(RefereeMessages::kTimeoutGuess));
        EndTurn(at, options.turnPause);
    }
}

void Referee::State::EndTurn(MatchTime now, MatchTime pause) {
    // With no hint left to open there is no further turn, and the round ends without a point after
    // the same pause.
    if (round->AllOpen()) {
        EndRound(now, pause);
        return;
    }
    clock.Stop();
    phase = RefereePhase::TurnPause;
    phaseDue = now + pause;
}

void Referee::State::EndRound(MatchTime now, MatchTime pause) {
    // `current` is left alone, because NextRoundCandidate starts the next round from the player
    // after it.
    clock.Stop();
    roundRunning = false;
    phase = RefereePhase::RoundPause;
    phaseDue = now + pause;
}

void Referee::State::FinishRound(MatchTime now) {
    const auto& all = seats.Seats();
    const bool someoneWon =
        std::any_of(all.begin(), all.end(), [this](const Seat& seat) { return seat.points >= options.maxPoints; });
    if (someoneWon) {
        EndMatch(now);
    } else {
        BeginRound(now, NextRoundCandidate());
    }
}

int Referee::State::NextRoundCandidate() const {
    return current < 0 ? -1 : seats.NextConnectedAfter(current).value_or(current);
}

void Referee::State::EndMatch(MatchTime now) {
    phase = RefereePhase::Over;
    phaseDue.reset();
    clock.Stop();
    roundRunning = false;
    Send(RefereeMessages::GameOver(seats.Seats()));
    FillResult(now);
}

void Referee::State::FillResult(MatchTime now) {
    const auto& all = seats.Seats();
    const auto reachedGoal =
        std::find_if(all.begin(), all.end(), [this](const Seat& seat) { return seat.points >= options.maxPoints; });
    // A seat still away when the match ends did not finish it either.
    const auto stayed =
        std::count_if(all.begin(), all.end(), [](const Seat& seat) { return seat.status == SeatStatus::Connected; });
    // A score at the goal decides the winner even if that seat has left, so one seat can be both
    // winner and abandoned. Without such a score, one connected seat out of three wins, but two
    // still connected when the cards run out leave no winner.
    result.seats.clear();
    for (const Seat& seat : all) {
        const bool abandoned = seat.status != SeatStatus::Connected;
        // Without a score reaching the goal, the one seat left when the others gave up wins.
        const bool winner = reachedGoal != all.end() ? &seat == &*reachedGoal : (stayed == 1 && !abandoned);
        result.seats.push_back(
            SeatResult{seat.player.tavoId, seat.player.accountId, seat.points, winner, abandoned, seat.player.bot});
    }
    result.length = now - startedAt;
}

// --- seats leaving and coming back ---

void Referee::State::GiveUpSeat(int tavoId, MatchTime now) {
    // The status has to change first, since AfterSeatLeft counts on it when it asks whether the
    // match must end or wait.
    seats.Find(tavoId)->status = SeatStatus::Abandoned;
    Platform::Log::Tagged("Referee", result.roomName + ": " + std::to_string(tavoId) + " did not come back in time");
    AfterSeatLeft(tavoId, now);
}

void Referee::State::AfterSeatLeft(int tavoId, MatchTime now) {
    if (phase == RefereePhase::NotStarted || phase == RefereePhase::Over) {
        return;
    }
    // Open choices and guesses are closed before the turn ends or waits, as BeginTurn would
    // discard a choice without carrying it out. The checks below act at once only on a running
    // turn or a match that must end; in the pauses, the next step looks at the seats itself.
    CardsSeatLeft(tavoId, now);
    if (seats.MustEnd()) {
        EndMatch(now);
    } else if (phase == RefereePhase::Turn && current == tavoId) {
        EndTurn(now, MatchTime{0});
    } else if (phase == RefereePhase::Turn && seats.MustWait()) {
        Wait(Resume::Turn);
    }
}

void Referee::State::ResumeIfEnough(MatchTime now) {
    if (phase != RefereePhase::Waiting || seats.MustWait()) {
        return;
    }
    if (resume == Resume::Turn) {
        // The interrupted turn starts over with a full clock, and passes to the next connected
        // seat if its player is still away.
        BeginTurn(now, current);
    } else {
        BeginRound(now, NextRoundCandidate());
    }
}

RefereeMessages::ReconnectState Referee::State::Snapshot() const {
    // During a round's opening the player "nr" named is the one about to play.
    const int shownCurrent = phase == RefereePhase::RoundIntro ? round->FirstPlayer() : current;
    // The snapshot points into this state rather than copying it, so the message must be built
    // before the match moves on.
    return RefereeMessages::ReconnectState{&seats, options.maxPoints, round ? &*round : nullptr, shownCurrent,
                                           anytimeGuesser};
}

} // namespace Tavo::Ludara::Server
