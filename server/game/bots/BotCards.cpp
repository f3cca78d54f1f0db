// The bot's cards and roulette: the cards it holds as its messages tell them, the roulette it
// stops like a person (after a pause, missing it now and then), the target of its own special
// hints, and the cards it plays now and then while another player's turn runs.

#include "server/game/bots/Bot.h"

#include <algorithm>

#include "server/game/bots/BotGuesses.h"
#include "server/game/referee/SpecialHints.h"

namespace Tavo::Ludara::Server {

namespace {

constexpr int kPermille = 1000;
// How often it stops the roulette in its zone.
constexpr int kRouletteHitPermille = 750;
// Of its out-of-turn guesses, how much likelier right than its turn's guess with the same hints.
constexpr int kOutOfTurnBonusPermille = 300;
constexpr int kCancelPermille = 150;
constexpr int kCategoryPermille = 200;

PowerUpType Kind(const Wire::Object& params, const char* key) {
    return static_cast<PowerUpType>(params.GetInt(key).value_or(0));
}

PowerUpType CardOf(const std::string& cmd) {
    if (cmd == "cq") return PowerUpType::CancelQuestion;
    if (cmd == "cc") return PowerUpType::ChooseCategory;
    if (cmd == "ag") return PowerUpType::AnytimeGuess;
    return PowerUpType::None;
}

} // namespace

void Bot::RoundCards(MatchTime now) {
    categoryChosen_ = false;
    // As a person's client: no roulette at the match's first round nor after a cancelled question.
    if (!order_.empty() && std::exchange(rouletteNext_, true)) PlanRoulette(now);
}

void Bot::PlanRoulette(MatchTime now) {
    if (Chance(kRouletteHitPermille)) Plan(now + Draw(pace_.rouletteMin, pace_.rouletteMax), Request("rc"));
}

void Bot::SpecialShown(HintType type, const Wire::Object& params, MatchTime now) {
    plan_.clear();
    special_ = type;
    if (ownTurn_) {
        awaitingHint_ = false;
        openedThisTurn_ = true;
        if (type == HintType::GivePowerUpMe) cards_.Add(Kind(params, "put"));
        if (type == HintType::TakePowerUpMe) cards_.Remove(Kind(params, "put"));
    }
    if (type == HintType::SkipTurn) return;  // the turn is lost with the hint; the next "nt" follows
    if (SpecialHints::IsTargeted(type)) {
        interrupted_ = true;
        if (ownTurn_) PlanTarget(now, params.GetInt("sht"));
        return;
    }
    if (ownTurn_) PlanAnswer(now);
}

void Bot::PlanTarget(MatchTime now, std::optional<int> preselected) {
    std::vector<int> others;
    std::copy_if(order_.begin(), order_.end(), std::back_inserter(others), [this](int id) {
        return id != tavoId_ && std::find(away_.begin(), away_.end(), id) == away_.end();
    });
    const std::optional<int> target = others.empty() ? preselected : others[random_.Below(others.size())];
    // Without anyone to point at, the server settles the hint itself.
    if (!target || *target < 0) return;
    const MatchTime pointed = now + Draw(pace_.chooseMin, pace_.chooseMax);
    Plan(pointed, Request("sht", Wire::Object{{"p", *target}}));
    Plan(pointed + Draw(pace_.chooseMin, pace_.chooseMax), Request("shc", Wire::Object{{"p", *target}}));
}

void Bot::TargetSettled(const Wire::Object& params, MatchTime now) {
    interrupted_ = false;
    const PowerUpType moved = Kind(params, "put");
    if (params.GetInt("p") == tavoId_) {
        if (special_ == HintType::GivePowerUpAnother) cards_.Add(moved);
        else cards_.Remove(moved);
    } else if (ownTurn_ && special_ == HintType::StealPowerUp) {
        cards_.Add(moved);
    }
    if (!ownTurn_) return;
    plan_.clear();
    PlanAnswer(now);
}

void Bot::CardPlayed(const std::string& cmd, const Wire::Object& params, MatchTime now) {
    if (cmd == "rc") {
        cards_.Add(Kind(params, "pu"));
        return;
    }
    if (cmd == "agto") {
        interrupted_ = false;
        return;
    }
    const bool mine = params.GetInt("p") == tavoId_;
    if (mine) cards_.Remove(CardOf(cmd));
    if (cmd == "cc") {
        categoryChosen_ = true;
        std::erase_if(plan_, [](const Planned& planned) { return planned.request.cmd == "cc"; });
    } else if (cmd == "cq") {
        rouletteNext_ = false;
        EndTurn();
    } else if (cmd == "ag") {
        // Whoever guesses, the turn waits: its clock starts again with the "nt" that gives it back.
        interrupted_ = true;
        resumeNext_ = true;
        plan_.clear();
        clockRunning_ = false;
        if (mine) PlanOutOfTurnGuess(now);
    }
}

void Bot::PlanCardUse(MatchTime now) {
    const bool planned = std::any_of(plan_.begin(), plan_.end(), [](const Planned& p) {
        return p.request.cmd == "ag" || p.request.cmd == "cq";
    });
    if (planned || !CardsAllowed()) return;
    const int hintsOpen = HintsOpen();
    const bool halfOpen = static_cast<std::size_t>(hintsOpen) * 2 >= opened_.size();
    const MatchTime at = now + Draw(pace_.cardMin, pace_.cardMax);
    if (cards_.Has(PowerUpType::AnytimeGuess) && Chance(skill_.RightChancePermille(hintsOpen) / 3)) {
        Plan(at, Request("ag"));
    } else if (cards_.Has(PowerUpType::CancelQuestion) && halfOpen && Chance(kCancelPermille)) {
        Plan(at, Request("cq"));
    }
}

void Bot::PlanCategory(MatchTime now) {
    if (!CardsAllowed() || categoryChosen_ || !cards_.Has(PowerUpType::ChooseCategory) || !card_) return;
    if (!Chance(kCategoryPermille)) return;
    // The category of the round's card: one the decks deal, as a person picks what it saw.
    Plan(now + Draw(pace_.cardMin, pace_.cardMax), Request("cc", Wire::Object{{"c", static_cast<int>(category_)}}));
}

void Bot::PlanOutOfTurnGuess(MatchTime now) {
    std::optional<std::string> guess;
    if (Chance(std::min(kPermille, skill_.RightChancePermille(HintsOpen()) + kOutOfTurnBonusPermille))) {
        guess = BotGuesses::RightGuess(answers_, random_);
    }
    if (!guess) guess = BotGuesses::WrongGuess(category_, answers_, tried_, random_);
    if (!guess) guess = BotGuesses::RightGuess(answers_, random_);
    PlanGuess(now, guess.value_or(""), true);
}

} // namespace Tavo::Ludara::Server
