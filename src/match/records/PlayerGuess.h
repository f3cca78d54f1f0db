#pragma once
// A guess of the current round: who guessed and what was typed.

#include <memory>
#include <string>
#include <utility>

#include "match/records/Player.h"

namespace Tavo::Ludara {

struct PlayerGuess {
    std::shared_ptr<Player> player;
    std::string guess;

    PlayerGuess(std::shared_ptr<Player> guesser, std::string typed) : player(std::move(guesser)), guess(std::move(typed)) {}
};

} // namespace Tavo::Ludara
