// The referee's special hints, power-up cards and roulette: what an opened special hint does,
// the opener's target choice, each card's use, the out-of-turn guess that holds the turn's
// clock, and the roulette's prizes. The rules themselves are in docs/rules.md.

#include "server/game/referee/RefereeState.h"

#include <algorithm>

#include "server/game/referee/CardMessages.h"
#include "server/game/referee/SpecialHints.h"

namespace Tavo::Ludara::Server {

// --- the roulette ---

std::vector<int> Referee::State::DealPrizes() {
    // The flag is read for this round and set for the next in one step. It starts out false, so
    // the first round skips the roulette and the second spins it. UseCard clears it again after a
    // cancelled question, which costs exactly one round its roulette.
    if (std::exchange(rouletteNext, true)) {
        roulette.Spin(
            seats.Order(), [this](int tavoId, PowerUpType kind) { return seats.Find(tavoId)->cards.HasRoomFor(kind); },
            random);
    } else {
        roulette.Skip(seats.Order());
    }
    return roulette.Cards();
}

// The prize that "nr" announced joins the hand here, on the seat's own "rc", not when it is drawn.
// An empty claim changes nothing and is only logged.
void Referee::State::StopRoulette(int tavoId) {
    const std::optional<PowerUpType> prize = roulette.Claim(tavoId);
    if (!prize) {
        Ignore("a roulette stop without a roulette running, or a second one", tavoId);
        return;
    }
    seats.Find(tavoId)->cards.Add(*prize);
    Send(CardMessages::RoulettePrize(tavoId, *prize));
}

// --- special hints ---

void Referee::State::RevealHint(const RoundHint& hint, MatchTime now) {
    if (!SpecialHints::IsSpecial(hint.type)) {
        Send(RefereeMessages::HintOpened(hint, 0));
        return;
    }
    // The hint acts on the opener's hand before anything is sent, because the message has to name
    // the card it involved.
    const PowerUpType card = SpecialHints::Open(hint.type, seats.Find(current)->cards, random);
    if (!SpecialHints::IsTargeted(hint.type)) {
        Send(CardMessages::SpecialHintOpened(hint, card, std::nullopt));
        // Only the opener's turn is cut short. If this was the round's last closed hint, EndTurn
        // ends the whole round instead.
        if (hint.type == HintType::SkipTurn) {
            EndTurn(now, options.turnPause);
        }
        return;
    }
    // The choice gets its full time only if the turn lasts that long. With 10 s to choose and 6 s
    // left on the clock, it falls due in 6 s. A clock without an end makes it due at once.
    const MatchTime deadline = std::min(now + options.targetChoiceTime, clock.End().value_or(now));
    targetChoice.emplace(current, hint.type, card, seats.ConnectedExcept(current), deadline, random);
    Send(CardMessages::SpecialHintOpened(hint, card, targetChoice->Pointed()));
    // With nobody to point at, the choice is settled on the spot. Left open, it would make Guess
    // refuse the opener until the deadline.
    if (targetChoice->Pointed() == TargetChoice::kNoTarget) {
        SettleTarget(TargetChoice::kNoTarget);
    }
}

std::optional<MatchTime> Referee::State::ChoiceDue() const {
    return targetChoice ? std::optional<MatchTime>(targetChoice->Deadline()) : std::nullopt;
}

std::optional<int> Referee::State::PickedTarget(const PlayerRequest& request) {
    const std::optional<std::int32_t> target = request.params.GetInt("p");
    // The order of the tests matters: the second one reads targetChoice, which the first has shown
    // to be there. Both refusals leave the choice open, so the opener can name another player
    // before the deadline.
    if (!targetChoice || request.tavoId != targetChoice->Opener()) {
        Ignore("\"" + request.cmd + "\" without a target to choose", request.tavoId);
    } else if (!target || !targetChoice->IsCandidate(*target)) {
        Ignore("\"" + request.cmd + "\" naming a player it may not pick", request.tavoId);
    } else {
        return *target;
    }
    return std::nullopt;
}

void Referee::State::SettleTarget(int target) {
    // A choice must be open here. It is taken out of the state first, so the opener may guess
    // again as soon as this returns. The target comes by value, which lets callers pass
    // targetChoice->Pointed() although the choice is emptied here.
    const TargetChoice choice = *std::exchange(targetChoice, std::nullopt);
    PowerUpType moved = PowerUpType::None;
    // Without a target no hand is touched, and the confirmation goes out with no card moved.
    if (target != TargetChoice::kNoTarget) {
        moved = SpecialHints::Resolve(choice.Kind(), choice.Announced(), seats.Find(choice.Opener())->cards,
                                      seats.Find(target)->cards, random);
    }
    Send(CardMessages::TargetConfirmed(target, moved));
}

// --- the cards ---

CardMoment Referee::State::MomentFor(int tavoId) const {
    // A held turn counts as running and interrupted at the same time. Between turns `current`
    // still names the last player, so userIsCurrent means a live turn only together with
    // turnRunning.
    const bool guessing = phase == RefereePhase::OutOfTurnGuess;
    return CardMoment{.matchRunning = phase != RefereePhase::NotStarted && phase != RefereePhase::Over,
                      .turnRunning = phase == RefereePhase::Turn || guessing,
                      .userIsCurrent = tavoId == current,
                      .interrupted = targetChoice.has_value() || guessing,
                      .categoryChosen = chosenCategory.has_value()};
}

std::optional<CategoryType> Referee::State::OfferedCategory(const PlayerRequest& request) const {
    const std::optional<std::uint8_t> value = request.params.GetByte("c");
    const std::vector<CategoryType> offered = dealer.Categories();
    // A request without "c" leaves the value empty, which equals no category. The result comes
    // from the dealer's own list, so a byte outside it never becomes a CategoryType.
    const auto found = std::find_if(offered.begin(), offered.end(),
                                    [&](CategoryType category) { return static_cast<int>(category) == value; });
    return found == offered.end() ? std::nullopt : std::optional<CategoryType>(*found);
}

// Every check comes before the first change. A refused request leaves the hand and the match as
// they were, and the user is told as well as the log.
void Referee::State::UseCard(PowerUpType kind, const PlayerRequest& request, MatchTime now) {
    const int user = request.tavoId;
    Seat& seat = *seats.Find(user);
    std::optional<std::string_view> refusal = PowerUpUse::Refusal(kind, seat.cards, MomentFor(user));
    const std::optional<CategoryType> category = OfferedCategory(request);
    if (!refusal && kind == PowerUpType::ChooseCategory && !category) {
        refusal = "a category the decks cannot deal (not one of 1 to 4, or no card left)";
    }
    if (refusal) {
        Ignore("\"" + request.cmd + "\", refused: " + std::string(*refusal), user);
        Send(CardMessages::PowerUpRefused(user));
        return;
    }
    seat.cards.Remove(kind);
    switch (kind) {
    case PowerUpType::CancelQuestion:
        Send(CardMessages::QuestionCancelled(user));
        // DealPrizes reads this at the next round, skips the roulette once and sets the flag back
        // to true.
        rouletteNext = false;
        EndRound(now, options.cancelPause);
        break;
    case PowerUpType::ChooseCategory:
        // The choice is kept until BeginRound deals the next card and takes it. Meanwhile
        // MomentFor reports a category as chosen.
        chosenCategory = category;
        Send(CardMessages::CategoryChosen(*category, user));
        break;
    case PowerUpType::AnytimeGuess:
        Send(CardMessages::AnytimeGuessStarted(user));
        anytimeGuesser = user;
        // The turn's clock stops ticking but keeps its remaining time for ResumeHeldTurn. Outside
        // the Turn phase deadlines come from phaseDue, so the guesser's own time limit is set
        // there.
        clock.Pause(now);
        phase = RefereePhase::OutOfTurnGuess;
        phaseDue = now + options.anytimeGuessTime;
        break;
    case PowerUpType::None: break;
    }
}

// --- the out-of-turn guess ---

void Referee::State::GuessOutOfTurn(const PlayerRequest& request, MatchTime now) {
    // An absent or overlong text returns before anything changes, so the guesser may try again
    // until the time limit set by the card.
    const std::optional<std::string> guess = TypedText(request, "g");
    if (!guess) return;
    anytimeGuesser = -1;
    // A right guess has already moved the match to RoundPause inside Judge. Only a wrong one leads
    // back to the held turn, after a pause for the popup.
    if (!Judge(request.tavoId, *guess, now)) {
        phase = RefereePhase::TurnResume;
        phaseDue = now + options.turnPause;
    }
}

// Reached when the guesser's time runs out and also when the guesser leaves. The held turn does
// not carry on here but once the pause is over, in ResumeHeldTurn.
void Referee::State::EndOutOfTurnGuess(MatchTime now) {
    Send(CardMessages::AnytimeGuessTimedOut());
    anytimeGuesser = -1;
    phase = RefereePhase::TurnResume;
    phaseDue = now + options.turnPause;
}

void Referee::State::ResumeHeldTurn(MatchTime now) {
    const Seat* seat = seats.Find(current);
    // AfterSeatLeft ends a turn for its missing player only in the Turn phase, so a current player
    // lost during the hold is noticed here.
    if (seat->status != SeatStatus::Connected) {
        EndTurn(now, MatchTime{0});
    } else if (seats.MustWait()) {
        // Waiting gives up the held time: once enough players are back, BeginTurn starts a full
        // clock.
        Wait(Resume::Turn);
    } else {
        // A fresh "nt" takes the failed guess's popup down; the clock carries on where it stopped.
        Send(RefereeMessages::NewTurn(current));
        // BeginTurn is not used because it would restart the clock and clear hintOpenedThisTurn,
        // giving the player a second hint in the same turn.
        phase = RefereePhase::Turn;
        phaseDue.reset();
        clock.Resume(now);
    }
}

// --- requests and seats ---

bool Referee::State::DispatchCards(const PlayerRequest& request, MatchTime now) {
    // A command handled here returns true even when it is refused, so Dispatch does not log it
    // again. "g" and "ty" are taken only from the out-of-turn guesser; from anyone else they fall
    // through to the turn check in Dispatch.
    const std::string& cmd = request.cmd;
    if (cmd == "cq") {
        UseCard(PowerUpType::CancelQuestion, request, now);
    } else if (cmd == "cc") {
        UseCard(PowerUpType::ChooseCategory, request, now);
    } else if (cmd == "ag") {
        UseCard(PowerUpType::AnytimeGuess, request, now);
    } else if (cmd == "rc") {
        StopRoulette(request.tavoId);
    } else if (cmd == "sht") {
        if (const std::optional<int> target = PickedTarget(request); target && targetChoice->Point(*target)) {
            Send(CardMessages::TargetPointed(*target));
        }
    } else if (cmd == "shc") {
        if (const std::optional<int> target = PickedTarget(request)) {
            SettleTarget(*target);
        }
    } else if (phase == RefereePhase::OutOfTurnGuess && request.tavoId == anytimeGuesser && cmd == "g") {
        GuessOutOfTurn(request, now);
    } else if (phase == RefereePhase::OutOfTurnGuess && request.tavoId == anytimeGuesser && cmd == "ty") {
        // A typing notice may come without its text; one too long is not passed on.
        if (!request.params.Contains("t")) {
            SendToFew(CardMessages::TypingText(seats.ConnectedExcept(request.tavoId), ""));
        } else if (const std::optional<std::string> text = TypedText(request, "t")) {
            SendToFew(CardMessages::TypingText(seats.ConnectedExcept(request.tavoId), *text));
        }
    } else {
        return false;
    }
    return true;
}

void Referee::State::CardsSeatLeft(int tavoId, MatchTime now) {
    if (targetChoice) {
        // The seat is dropped before Pointed is read, so a hint settled below uses the choice as
        // it stands without that seat.
        targetChoice->Drop(tavoId, random);
        // Without its opener, or with the table about to wait, the server carries the hint out on
        // the player it points at: a choice must not outlive its turn.
        if (tavoId == targetChoice->Opener() || seats.MustWait()) {
            SettleTarget(targetChoice->Pointed());
        }
    }
    // A guesser who leaves is treated like one who ran out of time, so the held turn is not stuck
    // behind a missing player.
    if (phase == RefereePhase::OutOfTurnGuess && tavoId == anytimeGuesser) {
        EndOutOfTurnGuess(now);
    }
}

} // namespace Tavo::Ludara::Server
