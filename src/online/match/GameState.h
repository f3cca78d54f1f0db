#pragma once
// The client's copy of an online match: the players in turn order with their points and cards,
// the local player, whose turn it is, the hints opened this round, and the flags that shape the
// round changes. The server referees; this only mirrors what it announces.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "match/records/BaseGameState.h"
#include "match/records/PowerUpType.h"
#include "net/wire/Entities.h"
#include "net/wire/Object.h"

namespace Tavo::Ludara {

class GameState : public BaseGameState {
public:
    static constexpr const char* kTimeoutGuess = "[TIMEOUT]";

    // Guessing out of turn with an AnytimeGuess card; the next guess response is this player's.
    std::shared_ptr<Player> anytimeGuessPlayer;
    // No round has started yet: the first new round skips the roulette.
    bool isFirstTurn = true;
    // The question was cancelled with a card: the next new round skips the roulette.
    bool cancelQuestionUsed = false;

    // A new match: the room's users, put in the order of `playerOrder` (player numbers).
    GameState(const std::vector<Wire::User>& users, int selfTavoId, std::uint8_t maxPoints,
              const std::vector<int>& playerOrder);
    // A match rebuilt after a reconnect from the server's player objects, already in turn order.
    GameState(const std::vector<Wire::Object>& playersObjects, int selfTavoId, std::uint8_t maxPoints);

    // Forgets the round's guesses and hints; players, points and cards stay.
    void NextRound();
    // Marks the player disconnected and returns it (null for a number no player has).
    std::shared_ptr<Player> DisconectPlayer(int disconnectedPlayerId);
    // Records a guess response and returns whom it belongs to: the out-of-turn guesser if one is
    // set, else the current player. Passes ("") and time-outs are not recorded.
    std::shared_ptr<Player> AddGuess(const std::string& guess);
    void AddPowerUp(Player& p, PowerUpType powerUpType);
    // Copies the final scores by player number; an unknown number is logged and skipped.
    void EndGame(const std::map<int, int>& scores);

    // The round's recorded guesses.
    const std::vector<PlayerGuess>& Guesses() const { return guesses; }

private:
    void TakeThisPlayer(int selfTavoId);
};

} // namespace Tavo::Ludara
