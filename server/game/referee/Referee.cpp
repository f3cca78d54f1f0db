#include "server/game/referee/Referee.h"

#include <algorithm>
#include <string>
#include <utility>

#include "match/rules/GuessJudge.h"
#include "platform/core/Log.h"
#include "server/game/referee/CardDealer.h"
#include "server/game/referee/MatchRound.h"
#include "server/game/referee/RefereeMessages.h"
#include "server/game/referee/SeatTable.h"
#include "server/game/referee/TurnClock.h"

namespace Tavo::Ludara::Server {

namespace {

// Where the match stands; each phase but Turn (which runs on the clock) and Waiting ends at
// its own deadline.
enum class Phase {
    NotStarted,
    RoundIntro,  // "nr" sent, the clients' round-start animations run
    Turn,        // the current player's clock runs
    TurnPause,   // a turn ended without a point; the next one follows
    RoundPause,  // a round ended; the next one (or the end) follows
    Waiting,     // too few players connected to play on
    Over,
};

// What a waiting match does once enough players are back.
enum class Resume { Turn, Round };

} // namespace

struct Referee::State {
    State(RefereeOptions opts, std::string room, std::vector<MatchSeat> players, const CardSource& cards,
          std::uint32_t seed)
        : options(opts),
          seats(players),
          dealer(cards),
          random(seed),
          log(seed, std::move(players)),
          clock(opts.turnSeconds) {
        result.roomName = std::move(room);
    }

    RefereeOptions options;
    SeatTable seats;
    CardDealer dealer;
    MatchRandom random;
    MatchLog log;
    TurnClock clock;

    Phase phase = Phase::NotStarted;
    std::optional<MatchTime> phaseDue;
    Resume resume = Resume::Round;
    std::optional<MatchRound> round;
    bool roundRunning = false;
    int current = -1;  // the current (or, between turns, the last) player
    bool hintOpenedThisTurn = false;
    MatchTime startedAt{0};
    std::vector<RefereeMessage> outbox;
    MatchResult result;

    // --- plumbing ---

    void Ignore(std::string_view what, int tavoId) const {
        Platform::Log::Tagged("Referee", result.roomName + ": ignored from " + std::to_string(tavoId) + ": " +
                                             std::string(what));
    }

    void Send(RefereeMessage message) { outbox.push_back(std::move(message)); }

    // A message meant for a few seats is dropped when none of them is there: an empty list
    // would mean everyone.
    void SendToFew(RefereeMessage message) {
        if (!message.to.empty()) {
            Send(std::move(message));
        }
    }

    std::optional<MatchTime> PlayDue() const { return phase == Phase::Turn ? clock.NextTick() : phaseDue; }

    std::optional<MatchTime> NextDeadline() const {
        if (phase == Phase::Over) {
            return std::nullopt;
        }
        std::optional<MatchTime> due = PlayDue();
        if (const Seat* leaving = seats.FirstToGiveUp(); leaving != nullptr && (!due || leaving->keptUntil <= *due)) {
            due = leaving->keptUntil;
        }
        return due;
    }

    // Every deadline up to `now`, each at its own time so that pauses never drift.
    void RunDue(MatchTime now) {
        for (auto due = NextDeadline(); due && *due <= now; due = NextDeadline()) {
            const Seat* leaving = seats.FirstToGiveUp();
            if (leaving != nullptr && leaving->keptUntil == *due) {
                GiveUpSeat(leaving->player.tavoId, *due);
            } else {
                RunPhaseDeadline(*due);
            }
        }
    }

    void RunPhaseDeadline(MatchTime at) {
        switch (phase) {
        case Phase::Turn: Tick(at); break;
        case Phase::RoundIntro: BeginTurn(at, round->FirstPlayer()); break;
        case Phase::TurnPause: BeginTurn(at, seats.NextConnectedAfter(current).value_or(current)); break;
        case Phase::RoundPause: FinishRound(at); break;
        case Phase::NotStarted:
        case Phase::Waiting:
        case Phase::Over: break;
        }
    }

    // --- the flow of a match ---

    void Wait(Resume next) {
        phase = Phase::Waiting;
        phaseDue.reset();
        clock.Stop();
        resume = next;
    }

    void BeginRound(MatchTime now, int candidate) {
        if (seats.MustEnd()) {
            EndMatch(now);
            return;
        }
        if (seats.MustWait()) {
            Wait(Resume::Round);
            return;
        }
        std::optional<MatchCard> card = dealer.Deal(random);
        if (!card) {
            Platform::Log::Tagged("Referee", result.roomName + ": no card left to deal, the match ends");
            EndMatch(now);
            return;
        }
        const int first = *seats.ConnectedFrom(candidate);
        round.emplace(std::move(*card), first);
        roundRunning = true;
        ++result.rounds;
        Send(RefereeMessages::NewRound(first, round->Card(), std::vector<int>(seats.Seats().size(), 0)));
        phase = Phase::RoundIntro;
        phaseDue = now + options.roundStartDelay;
    }

    void BeginTurn(MatchTime now, int candidate) {
        if (seats.MustWait()) {
            current = candidate;
            Wait(Resume::Turn);
            return;
        }
        current = *seats.ConnectedFrom(candidate);
        hintOpenedThisTurn = false;
        Send(RefereeMessages::NewTurn(current));
        phase = Phase::Turn;
        phaseDue.reset();
        clock.Start(now);
    }

    void Tick(MatchTime at) {
        const int secondsLeft = clock.Tick();
        Send(RefereeMessages::Countdown(secondsLeft));
        if (secondsLeft == 0) {
            Send(RefereeMessages::WrongGuess(RefereeMessages::kTimeoutGuess));
            EndTurn(at, options.turnPause);
        }
    }

    // A turn without a point; the round ends with it once every hint is open.
    void EndTurn(MatchTime now, MatchTime pause) {
        if (round->AllOpen()) {
            EndRound(now, pause);
            return;
        }
        clock.Stop();
        phase = Phase::TurnPause;
        phaseDue = now + pause;
    }

    void EndRound(MatchTime now, MatchTime pause) {
        clock.Stop();
        roundRunning = false;
        phase = Phase::RoundPause;
        phaseDue = now + pause;
    }

    void FinishRound(MatchTime now) {
        const bool someoneWon = std::any_of(seats.Seats().begin(), seats.Seats().end(),
                                            [this](const Seat& seat) { return seat.points >= options.maxPoints; });
        if (someoneWon) {
            EndMatch(now);
        } else {
            BeginRound(now, NextRoundCandidate());
        }
    }

    // A round opens with the player after the last round's last turn; the first with the first
    // seat of the turn order (-1 makes the search start there).
    int NextRoundCandidate() const { return current < 0 ? -1 : seats.NextConnectedAfter(current).value_or(current); }

    void EndMatch(MatchTime now) {
        phase = Phase::Over;
        phaseDue.reset();
        clock.Stop();
        roundRunning = false;
        Send(RefereeMessages::GameOver(seats.Seats()));
        FillResult(now);
    }

    void FillResult(MatchTime now) {
        const auto& all = seats.Seats();
        const auto reachedGoal = std::find_if(all.begin(), all.end(),
                                              [this](const Seat& seat) { return seat.points >= options.maxPoints; });
        const auto stayed = std::count_if(all.begin(), all.end(),
                                          [](const Seat& seat) { return seat.status != SeatStatus::Abandoned; });
        result.seats.clear();
        for (const Seat& seat : all) {
            const bool abandoned = seat.status == SeatStatus::Abandoned;
            // Without a score reaching the goal, the one seat left when the others gave up wins.
            const bool winner = reachedGoal != all.end() ? &seat == &*reachedGoal : (stayed == 1 && !abandoned);
            result.seats.push_back(SeatResult{seat.player.tavoId, seat.player.accountId, seat.points, winner,
                                              abandoned, seat.player.bot});
        }
        result.length = now - startedAt;
    }

    // --- a seat leaving and coming back ---

    void GiveUpSeat(int tavoId, MatchTime now) {
        seats.Find(tavoId)->status = SeatStatus::Abandoned;
        Platform::Log::Tagged("Referee", result.roomName + ": " + std::to_string(tavoId) + " gave the match up");
        AfterSeatLeft(tavoId, now);
    }

    void AfterSeatLeft(int tavoId, MatchTime now) {
        if (phase == Phase::NotStarted || phase == Phase::Over) {
            return;
        }
        if (seats.MustEnd()) {
            EndMatch(now);
        } else if (phase == Phase::Turn && current == tavoId) {
            EndTurn(now, MatchTime{0});
        } else if (phase == Phase::Turn && seats.MustWait()) {
            Wait(Resume::Turn);
        }
    }

    void ResumeIfEnough(MatchTime now) {
        if (phase != Phase::Waiting || seats.MustWait()) {
            return;
        }
        if (resume == Resume::Turn) {
            BeginTurn(now, current);
        } else {
            BeginRound(now, NextRoundCandidate());
        }
    }

    RefereeMessages::ReconnectState Snapshot() const {
        // During a round's opening the player "nr" named is the one about to play.
        const int shownCurrent = phase == Phase::RoundIntro ? round->FirstPlayer() : current;
        return RefereeMessages::ReconnectState{&seats, options.maxPoints, round ? &*round : nullptr, shownCurrent};
    }

    // --- requests ---

    void OpenHint(const PlayerRequest& request) {
        const std::optional<std::uint8_t> id = request.params.GetByte("h");
        if (!id) {
            Ignore("a hint request without its number", request.tavoId);
        } else if (hintOpenedThisTurn) {
            Ignore("a second hint in one turn", request.tavoId);
        } else if (!round->CanOpen(*id)) {
            Ignore("hint " + std::to_string(*id) + ", out of range or already open", request.tavoId);
        } else {
            hintOpenedThisTurn = true;
            Send(RefereeMessages::HintOpened(round->Open(*id), 0));
        }
    }

    void Guess(const PlayerRequest& request, MatchTime now) {
        const std::optional<std::string> guess = request.params.GetString("g");
        if (!guess) {
            Ignore("a guess without its text", request.tavoId);
        } else if (!hintOpenedThisTurn && !round->AllOpen()) {
            Ignore("a guess before opening a hint", request.tavoId);
        } else if (guess->empty()) {
            Send(RefereeMessages::WrongGuess(""));
            EndTurn(now, options.turnPause);
        } else if (GuessJudge::IsRight(*guess, round->Card().answers)) {
            Seat& guesser = *seats.Find(request.tavoId);
            ++guesser.points;
            Send(RefereeMessages::RightGuess(*guess, guesser.points));
            EndRound(now, options.rightAnswerPause);
        } else {
            Send(RefereeMessages::WrongGuess(*guess));
            EndTurn(now, options.turnPause);
        }
    }

    void Dispatch(const PlayerRequest& request, MatchTime now) {
        const Seat* seat = seats.Find(request.tavoId);
        if (seat == nullptr || seat->status != SeatStatus::Connected) {
            Ignore("\"" + request.cmd + "\" from a seat not connected to the match", request.tavoId);
        } else if (phase != Phase::Turn || request.tavoId != current) {
            Ignore("\"" + request.cmd + "\" out of turn", request.tavoId);
        } else if (request.cmd == "h") {
            OpenHint(request);
        } else if (request.cmd == "g") {
            Guess(request, now);
        } else if (request.cmd == "ty") {
            SendToFew(RefereeMessages::Typing(seats.ConnectedExcept(request.tavoId)));
        } else {
            Ignore("\"" + request.cmd + "\", not a request of this match", request.tavoId);
        }
    }
};

Referee::Referee(RefereeOptions options, std::string roomName, std::vector<MatchSeat> seats, const CardSource& cards,
                 std::uint32_t seed)
    : state_(std::make_unique<State>(options, std::move(roomName), std::move(seats), cards, seed)) {}

Referee::~Referee() = default;

void Referee::Start(MatchTime now) {
    State& s = *state_;
    s.log.Add({MatchEventKind::Start, now, {}});
    if (s.phase != Phase::NotStarted) {
        s.Ignore("a second start", -1);
        return;
    }
    s.seats.DrawOrder(s.random);
    s.startedAt = now;
    s.Send(RefereeMessages::GameStart(s.options.maxPoints, s.seats.Order()));
    s.BeginRound(now, s.NextRoundCandidate());
    s.RunDue(now);
}

void Referee::Handle(const PlayerRequest& request, MatchTime now) {
    State& s = *state_;
    s.log.Add({MatchEventKind::Request, now, request});
    // Deadlines first: a guess that arrives as the clock runs out finds the turn already lost.
    s.RunDue(now);
    s.Dispatch(request, now);
    s.RunDue(now);
}

void Referee::Advance(MatchTime now) {
    state_->log.Add({MatchEventKind::Advance, now, {}});
    state_->RunDue(now);
}

void Referee::PlayerLost(int tavoId, MatchTime now) {
    State& s = *state_;
    s.log.Add({MatchEventKind::Lost, now, {tavoId, {}, {}}});
    s.RunDue(now);
    Seat* seat = s.seats.Find(tavoId);
    if (seat == nullptr || seat->status != SeatStatus::Connected || seat->player.bot || s.phase == Phase::Over) {
        s.Ignore("a lost connection of a seat not connected, a bot's, or after the end", tavoId);
        return;
    }
    seat->status = SeatStatus::Lost;
    seat->keptUntil = now + s.options.reconnectWindow;
    s.SendToFew(RefereeMessages::PlayerDropped(tavoId, s.seats.ConnectedExcept(tavoId)));
    s.AfterSeatLeft(tavoId, now);
    s.RunDue(now);
}

void Referee::PlayerBack(int tavoId, MatchTime now) {
    State& s = *state_;
    s.log.Add({MatchEventKind::Back, now, {tavoId, {}, {}}});
    s.RunDue(now);
    Seat* seat = s.seats.Find(tavoId);
    if (seat == nullptr || seat->status != SeatStatus::Lost || s.phase == Phase::Over) {
        s.Ignore("a return of a seat that was not kept for it", tavoId);
        return;
    }
    seat->status = SeatStatus::Connected;
    s.Send(RefereeMessages::SelfReconnect(tavoId, s.Snapshot()));
    s.SendToFew(RefereeMessages::OtherReconnect(tavoId, s.seats.ConnectedExcept(tavoId)));
    s.ResumeIfEnough(now);
    s.RunDue(now);
}

void Referee::PlayerAbandoned(int tavoId, MatchTime now) {
    State& s = *state_;
    s.log.Add({MatchEventKind::Abandoned, now, {tavoId, {}, {}}});
    s.RunDue(now);
    Seat* seat = s.seats.Find(tavoId);
    if (seat == nullptr || seat->status == SeatStatus::Abandoned || seat->player.bot || s.phase == Phase::Over) {
        s.Ignore("an abandon of a seat already gone, a bot's, or after the end", tavoId);
        return;
    }
    const bool wasConnected = seat->status == SeatStatus::Connected;
    seat->status = SeatStatus::Abandoned;
    if (wasConnected) {
        s.SendToFew(RefereeMessages::PlayerDropped(tavoId, s.seats.ConnectedExcept(tavoId)));
    }
    s.AfterSeatLeft(tavoId, now);
    s.RunDue(now);
}

std::optional<MatchTime> Referee::NextDeadline() const { return state_->NextDeadline(); }

std::vector<RefereeMessage> Referee::TakeMessages() { return std::exchange(state_->outbox, {}); }

const MatchCard* Referee::CurrentCard() const { return state_->roundRunning ? &state_->round->Card() : nullptr; }

bool Referee::Over() const { return state_->phase == Phase::Over; }

const MatchResult& Referee::Result() const { return state_->result; }

const MatchLog& Referee::Log() const { return state_->log; }

} // namespace Tavo::Ludara::Server
