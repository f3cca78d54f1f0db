/*
 * Turns the referee's decisions into messages: each builder takes plain values or match types and
 * returns a command, its parameters and its recipients. The builders keep no state and send
 * nothing; the referee queues what they return. An empty recipient list addresses everyone, so a
 * builder that is given a list passes it on as it is, and the caller must not hand over an empty
 * one by accident. Small helpers shape the hints and players that go into the larger messages.
 */
#include "server/game/referee/RefereeMessages.h"

#include <utility>

namespace Tavo::Ludara::Server::RefereeMessages {

namespace {

Wire::Array IntArray(const std::vector<int>& values) {
    Wire::Array array;
    for (int value : values) {
        array.Add(value);
    }
    return array;
}

Wire::Object HintObject(const RoundHint& hint) {
    return Wire::Object{{"id", hint.id}, {"txt", hint.text}, {"type", static_cast<int>(hint.type)}};
}

// Two numbers identify a player here: "id" is the account and "idTavo" the seat's number in the
// match. "disc" is true for a seat that may still come back as well as for one that gave up.
Wire::Object PlayerObject(const Seat& seat) {
    const MatchSeat& player = seat.player;
    return Wire::Object{{"avatar", player.avatar},  {"name", player.name},   {"color", player.color},
                        {"id", player.accountId},   {"idTavo", player.tavoId}, {"level", player.level},
                        {"patente", player.patente}, {"pts", seat.points},
                        {"disc", seat.status != SeatStatus::Connected}};
}

RefereeMessage ToAll(std::string cmd, Wire::Object params) { return RefereeMessage{{}, std::move(cmd), std::move(params)}; }

} // namespace

RefereeMessage GameStart(int maxPoints, const std::vector<int>& order) {
    return ToAll("gameStart", {{"maxpts", maxPoints}, {"po", IntArray(order)}});
}

// Of the card only the category and the premium flag go out. The answers must stay on the server,
// since every client receives this message.
RefereeMessage NewRound(int firstPlayer, const MatchCard& card, const std::vector<int>& prizes) {
    return ToAll("nr", {{"np", firstPlayer},
                        {"categ", static_cast<int>(card.category)},
                        {"isvip", card.premium},
                        {"cards", IntArray(prizes)},
                        {"powerupsids", Wire::Array{}}});
}

RefereeMessage NewTurn(int player) { return ToAll("nt", {{"np", player}}); }

RefereeMessage Countdown(int secondsLeft) { return ToAll("cdu", {{"cd", secondsLeft}}); }

RefereeMessage HintOpened(const RoundHint& hint, int powerUp) {
    Wire::Object params = HintObject(hint);
    params.Put("put", powerUp);
    return ToAll("h", std::move(params));
}

// `points` is the guesser's new total, not the gain: a player going from 1 to 2 is sent 2.
RefereeMessage RightGuess(const std::string& guess, int points) {
    return ToAll("g", {{"g", guess}, {"c", true}, {"pts", points}});
}

RefereeMessage WrongGuess(const std::string& guess) { return ToAll("g", {{"g", guess}, {"c", false}}); }

RefereeMessage Typing(std::vector<int> to) { return RefereeMessage{std::move(to), "ty", {}}; }

RefereeMessage PlayerDropped(int player, std::vector<int> to) {
    return RefereeMessage{std::move(to), "ud", {{"p", player}}};
}

RefereeMessage OtherReconnect(int player, std::vector<int> to) {
    return RefereeMessage{std::move(to), "otherReconnect", {{"p", player}}};
}

RefereeMessage GameOver(const std::vector<Seat>& seats) {
    Wire::Array scores;
    // Here "id" is the seat's tavoId, unlike in PlayerObject, where it is the account. Seats that
    // gave up are listed too.
    for (const Seat& seat : seats) {
        scores.Add(Wire::Object{{"id", seat.player.tavoId}, {"pts", seat.points}});
    }
    return ToAll("go", {{"scores", std::move(scores)}});
}

RefereeMessage SelfReconnect(int player, const ReconnectState& state) {
    Wire::Array players;
    for (const Seat& seat : state.seats->Seats()) {
        players.Add(PlayerObject(seat));
    }
    Wire::Array hints;
    // The player must be at the table, as the lookup is not checked. The card counts are the
    // player's own hand, and the message goes to that player alone.
    const PowerUpHand& cards = state.seats->Find(player)->cards;
    Wire::Object params{{"p", std::move(players)},
                        {"maxpts", state.maxPoints},
                        {"cq", cards.Count(PowerUpType::CancelQuestion)},
                        {"cc", cards.Count(PowerUpType::ChooseCategory)},
                        {"ag", cards.Count(PowerUpType::AnytimeGuess)},
                        {"cp", state.currentPlayer},
                        {"agp", state.anytimeGuesser}};
    // Before the first round "categ" and "isvip" are left out, while "h" is still sent as an empty
    // list. Only open hints are included, so coming back reveals nothing new.
    if (state.round != nullptr) {
        for (const RoundHint& hint : state.round->OpenHints()) {
            hints.Add(HintObject(hint));
        }
        params.Put("categ", static_cast<int>(state.round->Card().category));
        params.Put("isvip", state.round->Card().premium);
    }
    params.Put("h", std::move(hints));
    return RefereeMessage{{player}, "selfReconnect", std::move(params)};
}

} // namespace Tavo::Ludara::Server::RefereeMessages
