/*
 * Turns the referee's messages into a list of timed requests and hands them over as they fall due.
 * See updates what the bot knows of the round and the turn and, where a move is possible, adds
 * requests to plan_; NextDue tells when the earliest one leaves and Act takes out those that are
 * due. On its own turn the first clock tick plans a hint, and the hint's arrival replaces that
 * plan with a guess or a pass. EndTurn empties plan_, so whatever a new round or turn plans has to
 * be added after it.
 */
#include "server/game/bots/Bot.h"

#include <algorithm>
#include <memory>

#include "match/records/HintType.h"
#include "server/game/bots/BotGuesses.h"

namespace Tavo::Ludara::Server {

namespace {

constexpr int kPermille = 1000;

} // namespace

Bot::Bot(int tavoId, BotSkill skill, BotPace pace, std::uint32_t seed)
    : tavoId_(tavoId), skill_(skill), pace_(pace), random_(seed) {}

// The pace is captured by value, so the factory can outlive this call.
SeatAgentFactory Bot::Factory(BotPace pace) {
    return [pace](const MatchSeat& seat, std::uint32_t seed) -> std::unique_ptr<SeatAgent> {
        return std::make_unique<Bot>(seat.tavoId, BotSkill::ForLevel(seat.level), pace, seed);
    };
}

void Bot::See(const RefereeMessage& message, const MatchCard* card, MatchTime now) {
    if (over_) return;
    // Learned before the message is handled, so that what the message plans already uses the new
    // card's hints and answers.
    if (card != nullptr) Learn(*card);
    const std::string& cmd = message.cmd;
    if (cmd == "gameStart") order_ = message.params.GetIntArray("po").value_or(std::vector<int>{});
    else if (cmd == "nr") {
        // Must come before RoundCards: it empties the plan and would drop a roulette stop planned
        // there.
        NewRound();
        RoundCards(now);
    } else if (cmd == "nt") NewTurn(message.params, now);
    else if (cmd == "cdu") ClockTick(message.params, now);
    else if (cmd == "h") HintShown(message.params, now);
    else if (cmd == "g") GuessShown(message.params);
    else if (cmd == "shc") TargetSettled(message.params, now);
    else if (cmd == "rc" || cmd == "cq" || cmd == "cc" || cmd == "ag" || cmd == "agto") {
        CardPlayed(cmd, message.params, now);
    }
    else if (cmd == "ud") away_.push_back(message.params.GetInt("p").value_or(-1));
    else if (cmd == "otherReconnect") std::erase(away_, message.params.GetInt("p").value_or(-1));
    else if (cmd == "go") {
        over_ = true;
        // Empties the plan as well, so nothing already scheduled leaves after the end.
        EndTurn();
    }
    // Anything else (typing, chat) changes nothing it plans.
}

std::optional<MatchTime> Bot::NextDue() const {
    if (plan_.empty()) return std::nullopt;
    return Due(plan_.front());
}

std::vector<PlayerRequest> Bot::Act(MatchTime now) {
    std::vector<PlayerRequest> requests;
    while (!plan_.empty() && Due(plan_.front()) <= now) {
        requests.push_back(std::move(plan_.front().request));
        plan_.erase(plan_.begin());
    }
    return requests;
}

void Bot::Learn(const MatchCard& card) {
    const std::pair<int, int> key{card.deckId, card.cardId};
    // The same card may come with many messages; starting over here would forget the hints opened
    // and the guesses tried.
    if (card_ == key) return;
    card_ = key;
    category_ = card.category;
    answers_ = card.answers;
    opened_.assign(card.hints.size(), false);
    tried_.clear();
}

void Bot::NewRound() {
    EndTurn();
    std::fill(opened_.begin(), opened_.end(), false);
    tried_.clear();
    openedThisTurn_ = false;
    resumeNext_ = false;
    interrupted_ = false;
}

void Bot::NewTurn(const Wire::Object& params, MatchTime now) {
    // Clears ownTurn_, so it has to run before the new turn's owner is set.
    EndTurn();
    current_ = params.GetInt("np").value_or(-1);
    ownTurn_ = current_ == tavoId_;
    // A turn given back after an out-of-turn guess keeps the hint it opened.
    if (!std::exchange(resumeNext_, false)) openedThisTurn_ = false;
    PlanCategory(now);
}

void Bot::ClockTick(const Wire::Object& params, MatchTime now) {
    const std::optional<int> secondsLeft = params.GetInt("cd");
    if (!ownTurn_ || !secondsLeft) return;
    // A tick of 30 at 100 s puts the end at 130 s; one of 29 at 101.5 s would give 130.5 s and
    // leaves it at 130 s.
    const MatchTime end = now + std::chrono::seconds(*secondsLeft);
    // A late tick moves the end earlier, never later.
    clockEnd_ = clockRunning_ ? std::min(clockEnd_, end) : end;
    // Only the first tick plans; later ones just adjust the end, which Due applies to requests
    // already planned.
    if (clockRunning_) return;
    clockRunning_ = true;
    if (openedThisTurn_) return PlanAnswer(now);
    PlanHint(now);
}

void Bot::HintShown(const Wire::Object& params, MatchTime now) {
    const std::optional<int> id = params.GetInt("id");
    // Recorded whoever's turn it is and before any planning, because the chance of a right guess
    // depends on the number of open hints.
    if (id && *id >= 0 && static_cast<std::size_t>(*id) < opened_.size()) opened_[static_cast<std::size_t>(*id)] = true;
    const auto type = static_cast<HintType>(params.GetInt("type").value_or(static_cast<int>(HintType::Normal)));
    if (type != HintType::Normal) return SpecialShown(type, params, now);
    if (!ownTurn_) return PlanCardUse(now);
    if (!awaitingHint_) return;
    awaitingHint_ = false;
    openedThisTurn_ = true;
    plan_.clear();
    PlanAnswer(now);
}

void Bot::GuessShown(const Wire::Object& params) {
    const std::optional<std::string> guess = params.GetString("g");
    // Other players' guesses count too, so a wrong guess does not repeat one the table has seen; a
    // pass or a timeout is no answer to avoid.
    if (guess && !guess->empty() && *guess != "[TIMEOUT]") tried_.push_back(*guess);
    // Right, wrong, a pass or the clock: the turn (or the out-of-turn guess) is over either way.
    interrupted_ = false;
    EndTurn();
}

// openedThisTurn_ is left alone, since NewTurn decides whether it carries over. Stopping the clock
// makes the next own tick set a fresh end instead of comparing with the old one.
void Bot::EndTurn() {
    ownTurn_ = false;
    clockRunning_ = false;
    awaitingHint_ = false;
    plan_.clear();
}

void Bot::PlanHint(MatchTime now) {
    const std::optional<int> hint = FirstUnopenedHint();
    // With every hint open there is nothing to open: the referee takes the guess as it is.
    if (!hint) return PlanAnswer(now);
    Plan(now + Draw(pace_.hintMin, pace_.hintMax), Request("h", Wire::Object{{"h", *hint}}));
    awaitingHint_ = true;
}

// Two separate draws: with chances of 600 and 500, about 600 turns in 1000 guess right, 200 guess
// wrong and 200 pass. A right draw without a usable answer falls through to the second.
void Bot::PlanAnswer(MatchTime now) {
    if (Chance(skill_.RightChancePermille(HintsOpen()))) {
        if (std::optional<std::string> right = BotGuesses::RightGuess(answers_, random_)) {
            return PlanGuess(now, std::move(*right));
        }
    }
    if (Chance(skill_.wrongGuessPermille)) {
        if (std::optional<std::string> wrong = BotGuesses::WrongGuess(category_, answers_, tried_, random_)) {
            return PlanGuess(now, std::move(*wrong));
        }
    }
    PlanPass(now);
}

void Bot::PlanGuess(MatchTime now, std::string guess, bool shown) {
    MatchTime at = now + Draw(pace_.thinkMin, pace_.thinkMax);
    // With a minimum of 3 and a maximum of 5 this gives 3, 4 or 5; a maximum below the minimum
    // gives the minimum.
    const int keystrokes = pace_.typingMin + static_cast<int>(random_.Below(
                                                 static_cast<std::size_t>(std::max(0, pace_.typingMax - pace_.typingMin)) + 1));
    for (int i = 0; i < keystrokes; ++i) {
        // A text of size 10 in 4 steps grows to 2, 5, 7 and 10, so the last step shows it whole.
        const std::size_t typed = guess.size() * static_cast<std::size_t>(i + 1) / static_cast<std::size_t>(keystrokes);
        Plan(at, shown ? Request("ty", Wire::Object{{"t", guess.substr(0, typed)}}) : Request("ty"));
        at += Draw(pace_.keyMin, pace_.keyMax);
    }
    Plan(at, Request("g", Wire::Object{{"g", std::move(guess)}}));
}

// An empty guess is the pass.
void Bot::PlanPass(MatchTime now) {
    Plan(now + Draw(pace_.thinkMin, pace_.thinkMax), Request("g", Wire::Object{{"g", ""}}));
}

std::optional<int> Bot::FirstUnopenedHint() const {
    const auto found = std::find(opened_.begin(), opened_.end(), false);
    if (found == opened_.end()) return std::nullopt;
    return static_cast<int>(found - opened_.begin());
}

int Bot::HintsOpen() const { return static_cast<int>(std::count(opened_.begin(), opened_.end(), true)); }

bool Bot::Chance(int permille) { return static_cast<int>(random_.Below(kPermille)) < permille; }

// Both ends can be drawn; an empty or reversed range gives min without using up a random number.
MatchTime Bot::Draw(MatchTime min, MatchTime max) {
    if (max <= min) return min;
    return min + MatchTime(static_cast<MatchTime::rep>(random_.Below(static_cast<std::size_t>((max - min).count()) + 1)));
}

MatchTime Bot::Due(const Planned& planned) const {
    // Only its own turn's requests race the clock; a roulette stop or a card does not.
    return ownTurn_ && clockRunning_ ? std::min(planned.due, clockEnd_ - pace_.safety) : planned.due;
}

void Bot::Plan(MatchTime due, PlayerRequest request) {
    // Equal times keep the order they were added in, so typing stays ahead of its guess even when
    // no time lies between them.
    const auto after = std::upper_bound(plan_.begin(), plan_.end(), due,
                                        [](MatchTime at, const Planned& planned) { return at < planned.due; });
    plan_.insert(after, Planned{due, std::move(request)});
}

PlayerRequest Bot::Request(std::string cmd, Wire::Object params) const {
    return PlayerRequest{tavoId_, std::move(cmd), std::move(params)};
}

} // namespace Tavo::Ludara::Server
