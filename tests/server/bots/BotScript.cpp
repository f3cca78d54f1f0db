/*
 * Runs one bot through scripted rounds on simulated time. PlayRound shows the round, turn and
 * clock messages, and RunFor jumps between the bot's due times, recording each request before
 * Answer replies to it. The replies reach the bot through Show, so it sees the outcome of one
 * request before its next act. The time and the bot carry over from round to round, while the sent
 * list and the turn's flags start afresh.
 */
#include "server/bots/BotScript.h"

#include <algorithm>

#include "match/rules/GuessJudge.h"

namespace BotTest {

using Tavo::Ludara::CategoryType;
using Tavo::Ludara::GuessJudge;
using Tavo::Wire::Object;

namespace {

MatchCard TwentyHintCard() {
    MatchCard card;
    card.deckId = 3;
    card.cardId = 9;
    card.category = CategoryType::Place;
    card.answers = {"São Paulo", "Sampa", "A Terra da Garoa"};
    for (int i = 0; i < 20; ++i) card.hints.push_back("dica " + std::to_string(i));
    return card;
}

} // namespace

BotScript::BotScript(BotSkill skill, std::uint32_t seed, BotPace pace)
    : card_(TwentyHintCard()), bot_(kBotId, skill, pace, seed) {}

void BotScript::Show(const std::string& cmd, Object params) {
    bot_.See(RefereeMessage{{}, cmd, std::move(params)}, &card_, now_);
}

void BotScript::ShowNoise() {
    if (!noise_) return;
    Show("chatMsg", Object{{"t", "oi"}});
    Show("ud", Object{{"p", kOtherId}});
    Show("ty", Object{{"t", "sao"}});
    Show("otherReconnect", Object{{"p", kOtherId}});
}

std::vector<Sent> BotScript::PlayRound(const Turn& turn) {
    sent_.clear();
    hintType_ = turn.hintType;
    noise_ = turn.noise;
    turnOver_ = false;
    lastRight_ = false;
    Show("nr", Object{{"np", kOtherId}, {"categ", 3}, {"isvip", false}});
    // Hint ids index the card's twenty hints, so openedBefore must not exceed 20.
    for (int id = 0; id < turn.openedBefore; ++id) {
        Show("h", Object{{"id", id}, {"txt", card_.hints[static_cast<std::size_t>(id)]}, {"type", 1}, {"put", 0}});
        ShowNoise();
    }
    Show("nt", Object{{"np", turn.turnOf}});
    ShowNoise();
    // The round's first clock starts after the clients' animations.
    RunFor(MatchTime(5000));
    // A minute passes without a clock message, giving a bot that acts too early the chance to show
    // it; ClockEnd keeps its earlier value.
    if (!turn.clockSeconds) {
        RunFor(MatchTime(60000));
        return sent_;
    }
    clockEnd_ = now_ + std::chrono::seconds(*turn.clockSeconds);
    // From 30, the loop shows 30 down to 1 with a second after each, so it ends exactly at
    // clockEnd_. A turn that ends midway still finishes its current second.
    for (int cd = *turn.clockSeconds; cd > 0 && !turnOver_; --cd) {
        Show("cdu", Object{{"cd", cd}});
        ShowNoise();
        RunFor(MatchTime(1000));
    }
    if (!turnOver_) {
        Show("cdu", Object{{"cd", 0}});
        Show("g", Object{{"g", "[TIMEOUT]"}, {"c", false}});
    }
    return sent_;
}

void BotScript::RunFor(MatchTime length) {
    const MatchTime end = now_ + length;
    // The due time is read again after each act, because the replies may have changed it; one that
    // falls exactly on the end still counts.
    for (std::optional<MatchTime> due = bot_.NextDue(); due && *due <= end; due = bot_.NextDue()) {
        // A due time already past is acted on now, so time never runs backwards.
        now_ = std::max(now_, *due);
        for (PlayerRequest& request : bot_.Act(now_)) {
            // Kept even when the turn is over, so the tests can see requests that came too late.
            sent_.push_back(Sent{now_, request});
            Answer(request);
        }
    }
    now_ = end;
}

void BotScript::Answer(const PlayerRequest& request) {
    if (turnOver_) return;  // the referee ignores a request after the turn
    if (request.cmd == "h") {
        const int id = request.params.GetInt("h").value_or(-1);
        Show("h", Object{{"id", id}, {"txt", "dica"}, {"type", static_cast<int>(hintType_)}, {"put", 0}});
        if (hintType_ == HintType::SkipTurn) turnOver_ = true;
    } else if (request.cmd == "g") {
        const std::string guess = request.params.GetString("g").value_or("");
        lastRight_ = GuessJudge::IsRight(guess, card_.answers);
        Show("g", lastRight_ ? Object{{"g", guess}, {"c", true}, {"pts", 1}} : Object{{"g", guess}, {"c", false}});
        turnOver_ = true;
    }
}

} // namespace BotTest
