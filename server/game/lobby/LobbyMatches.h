#pragma once
// What the lobby needs to run the match of a started room: the referee's numbers, the cards, the
// place a finished match is recorded, the bots' agents and the answer-time figures. Without
// cards the lobby seats players and starts rooms but runs no match in them.

#include <chrono>
#include <functional>
#include <memory>

#include "server/game/match/MatchLatency.h"
#include "server/game/referee/MatchServices.h"
#include "server/game/referee/RefereeOptions.h"

namespace Tavo::Ludara::Server {

struct LobbyMatches {
    RefereeOptions referee;
    // The cards for a match starting now (the deck folder as it is at that moment).
    std::function<std::shared_ptr<const CardSource>()> cards;
    // Null: finished matches are not recorded.
    MatchRecorder* recorder = nullptr;
    SeatAgentFactory bots;
    MatchLatency* latency = nullptr;
    // A finished match's room closes when its last person leaves, or this long after the end.
    std::chrono::milliseconds closeAfterOver{std::chrono::minutes(5)};
};

} // namespace Tavo::Ludara::Server
