/*
 * Builds the messages as plain values: a command name, a recipient list and the Wire params.
 * Nothing is sent or remembered here, so the caller must hand each result on. Messages for the
 * whole table go through ToAll, the others name their recipients.
 */
#include "server/game/referee/CardMessages.h"

#include <utility>

#include "server/game/referee/RefereeMessages.h"

namespace Tavo::Ludara::Server::CardMessages {

namespace {

RefereeMessage ToAll(std::string cmd, Wire::Object params) {
    return RefereeMessage{{}, std::move(cmd), std::move(params)};
}

// The enumerator's number is the wire value, so renumbering PowerUpType changes what the clients
// read.
int KindOnWire(PowerUpType kind) { return static_cast<int>(kind); }

} // namespace

RefereeMessage SpecialHintOpened(const RoundHint& hint, PowerUpType card, std::optional<int> preselected) {
    RefereeMessage message = RefereeMessages::HintOpened(hint, KindOnWire(card));
    // Without a preselected player the key is left out altogether; no placeholder number is sent.
    if (preselected) {
        message.params.Put("sht", *preselected);
    }
    return message;
}

RefereeMessage TargetPointed(int target) { return ToAll("sht", {{"p", target}}); }

RefereeMessage TargetConfirmed(int target, PowerUpType moved) {
    return ToAll("shc", {{"p", target}, {"put", KindOnWire(moved)}});
}

RefereeMessage QuestionCancelled(int player) { return ToAll("cq", {{"p", player}}); }

RefereeMessage CategoryChosen(CategoryType category, int player) {
    return ToAll("cc", {{"c", static_cast<int>(category)}, {"p", player}});
}

RefereeMessage AnytimeGuessStarted(int player) { return ToAll("ag", {{"p", player}}); }

RefereeMessage AnytimeGuessTimedOut() { return ToAll("agto", {}); }

RefereeMessage RoulettePrize(int player, PowerUpType prize) {
    // The list holds just the winner, since an empty one would show the prize to the whole table.
    return RefereeMessage{{player}, "rc", {{"pu", KindOnWire(prize)}}};
}

RefereeMessage PowerUpRefused(int player) { return RefereeMessage{{player}, "poweruperror", {}}; }

RefereeMessage TypingText(std::vector<int> to, std::string text) {
    return RefereeMessage{std::move(to), "ty", {{"t", std::move(text)}}};
}

} // namespace Tavo::Ludara::Server::CardMessages
