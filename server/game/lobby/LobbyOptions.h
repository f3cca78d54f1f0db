#pragma once
// The game zone lobby's room sizes and countdown. The defaults are the production values; tests
// shrink the tick so that a countdown takes milliseconds.

#include <chrono>

namespace Tavo::Ludara::Server {

struct LobbyOptions {
    // A room counts down (ranked) or may be started (private) from this many users.
    int minPlayers = 3;
    int maxPlayers = 5;
    // Seconds a ranked room counts down from, and from where a full room counts.
    int countdownFrom = 10;
    int fullCountdownFrom = 5;
    // One step of the countdown.
    std::chrono::milliseconds tick{1000};
};

} // namespace Tavo::Ludara::Server
