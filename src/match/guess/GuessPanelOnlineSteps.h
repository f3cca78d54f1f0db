#pragma once
// What the guess panel does only in an online match: the online controller fills these in; a
// same-device match leaves the panel without them. Each member may be left empty.

#include <functional>

namespace Tavo::Ludara {

struct GuessPanelOnlineSteps {
    // True while an out-of-turn guess is under way: that guess has an input of its own, so the
    // panel's confirm and skip then stop before sending anything.
    std::function<bool()> isAnytimeGuessInProgress;
    // Reports a confirmed guess (analytics: a hint opened this turn, the clock's seconds).
    std::function<void()> reportGuess;
    // Reports a passed turn (analytics: the clock's seconds).
    std::function<void()> reportSkip;
    // Tells the server that the player is typing.
    std::function<void()> typing;
};

} // namespace Tavo::Ludara
