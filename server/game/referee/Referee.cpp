// The public events of a match, each logged for replays and turned into the steps of
// RefereeState.

#include "server/game/referee/Referee.h"

#include <utility>

#include "server/game/referee/RefereeState.h"

namespace Tavo::Ludara::Server {

// The whole match lives in State, which takes over the seats and the room name; the methods below
// only log an event, check it and drive that state.
Referee::Referee(RefereeOptions options, std::string roomName, std::vector<MatchSeat> seats, const CardSource& cards,
                 std::uint32_t seed)
    : state_(std::make_unique<State>(options, std::move(roomName), std::move(seats), cards, seed)) {}

// Defined here, where State is a complete type, because unique_ptr needs that to delete it.
Referee::~Referee() = default;

void Referee::Start(MatchTime now) {
    State& s = *state_;
    // Logged before the phase check, so a refused second start is in the log and is refused again
    // on replay.
    s.log.Add({MatchEventKind::Start, now, {}});
    if (s.phase != RefereePhase::NotStarted) {
        s.Ignore("a second start", -1);
        return;
    }
    // The order is drawn before GameStart, which carries it to the clients, and before the first
    // round begins.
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
    // Runs the deadlines again, for anything the request itself has made due at this same time.
    s.RunDue(now);
}

void Referee::Advance(MatchTime now) {
    state_->log.Add({MatchEventKind::Advance, now, {}});
    state_->RunDue(now);
}

void Referee::PlayerLost(int tavoId, MatchTime now) {
    State& s = *state_;
    Seat* seat = s.SeatEvent(MatchEventKind::Lost, tavoId, now);
    if (seat == nullptr) {
        return;
    }
    // A second report of the same loss stops here, so it cannot push keptUntil further out.
    if (seat->status != SeatStatus::Connected || seat->player.bot) {
        s.Ignore("a lost connection of a seat not connected, or a bot's", tavoId);
        return;
    }
    seat->status = SeatStatus::Lost;
    // With a window of 60000 ms, a loss at 5000 keeps the seat until 65000.
    seat->keptUntil = now + s.options.reconnectWindow;
    // The others are told of the drop before AfterSeatLeft acts on it. The seat's status has to
    // change ahead of both.
    s.SendToFew(RefereeMessages::PlayerDropped(tavoId, s.seats.ConnectedExcept(tavoId)));
    s.AfterSeatLeft(tavoId, now);
    s.RunDue(now);
}

void Referee::PlayerBack(int tavoId, MatchTime now) {
    State& s = *state_;
    Seat* seat = s.SeatEvent(MatchEventKind::Back, tavoId, now);
    if (seat == nullptr) {
        return;
    }
    // Giving up is final: no event in these methods takes a seat out of Abandoned.
    if (seat->status == SeatStatus::Abandoned) {
        s.Ignore("a return of a seat given up", tavoId);
        return;
    }
    // A player whose drop was never reported (a new connection that overtook the old one's
    // end) still needs the whole state; only the others have nothing new to hear.
    const bool wasLost = seat->status == SeatStatus::Lost;
    // Set before Snapshot is taken, so the state sent to the returning player is that of a table
    // where they are connected again.
    seat->status = SeatStatus::Connected;
    s.Send(RefereeMessages::SelfReconnect(tavoId, s.Snapshot()));
    if (wasLost) {
        s.SendToFew(RefereeMessages::OtherReconnect(tavoId, s.seats.ConnectedExcept(tavoId)));
        s.ResumeIfEnough(now);
    }
    s.RunDue(now);
}

void Referee::PlayerAbandoned(int tavoId, MatchTime now) {
    State& s = *state_;
    Seat* seat = s.SeatEvent(MatchEventKind::Abandoned, tavoId, now);
    if (seat == nullptr) {
        return;
    }
    if (seat->status == SeatStatus::Abandoned || seat->player.bot) {
        s.Ignore("an abandon of a seat already gone, or a bot's", tavoId);
        return;
    }
    // Remembered before the status is overwritten. A player who gives up while Lost was already
    // announced as dropped, so the others get no second message, but AfterSeatLeft still runs.
    const bool wasConnected = seat->status == SeatStatus::Connected;
    seat->status = SeatStatus::Abandoned;
    if (wasConnected) {
        s.SendToFew(RefereeMessages::PlayerDropped(tavoId, s.seats.ConnectedExcept(tavoId)));
    }
    s.AfterSeatLeft(tavoId, now);
    s.RunDue(now);
}

std::optional<MatchTime> Referee::NextDeadline() const { return state_->NextDeadline(); }

// Empties the outbox as it hands it over, so each message is taken once and the caller must
// deliver what it gets.
std::vector<RefereeMessage> Referee::TakeMessages() { return std::exchange(state_->outbox, {}); }

// The pointer leads into the running round, so it should be asked for anew and not kept across
// events.
const MatchCard* Referee::CurrentCard() const { return state_->roundRunning ? &state_->round->Card() : nullptr; }

// Returns a copy, so changing it does not touch the match; an unknown player gets an empty hand.
PowerUpHand Referee::CardsOf(int tavoId) const {
    const Seat* seat = state_->seats.Find(tavoId);
    return seat == nullptr ? PowerUpHand{} : seat->cards;
}

bool Referee::Over() const { return state_->phase == RefereePhase::Over; }

const MatchResult& Referee::Result() const { return state_->result; }

const MatchLog& Referee::Log() const { return state_->log; }

} // namespace Tavo::Ludara::Server
