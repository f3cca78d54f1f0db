#pragma once
// What a match's referee trades with the rest of the server: the seats it is started with, the
// requests it is handed, the messages it sends, the cards it deals, and the result it leaves.
// Engine-free and socket-free: the room adapter turns these into the zone's wire messages.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "match/records/CategoryType.h"
#include "net/wire/Object.h"

namespace Tavo::Ludara::Server {

// Time as the referee sees it: since its match was created. The adapter maps the real clock
// onto it, a test or a replay steps it by hand.
using MatchTime = std::chrono::milliseconds;

// One player at the table, as the lobby seated it.
struct MatchSeat {
    int tavoId = 0;              // the player's number on the wire ("idTavo")
    std::int64_t accountId = 0;  // the web API's account number ("id")
    std::string name;
    std::string avatar;
    int color = 0;
    int level = 1;
    int patente = 1;
    bool bot = false;
};

// A request of a seated player: an extension command of the match room.
struct PlayerRequest {
    int tavoId = 0;
    std::string cmd;
    Wire::Object params;
};

// One message of the referee. An empty `to` means every seat still connected; otherwise the
// listed seats only (a reconnecting player's own state, a prize only its winner may see).
struct RefereeMessage {
    std::vector<int> to;
    std::string cmd;
    Wire::Object params;
};

// A card as the referee deals it: hints in the card's order, answers as the deck lists them.
struct MatchCard {
    int deckId = 0;
    int cardId = 0;
    CategoryType category = CategoryType::Person;
    bool premium = false;
    std::vector<std::string> answers;
    std::vector<std::string> hints;
};

// How one seat ended the match.
struct SeatResult {
    int tavoId = 0;
    std::int64_t accountId = 0;
    int points = 0;
    bool winner = false;
    bool abandoned = false;
    bool bot = false;
};

struct MatchResult {
    std::string roomName;
    std::vector<SeatResult> seats;  // in turn order
    MatchTime length{0};
    int rounds = 0;
};

} // namespace Tavo::Ludara::Server
