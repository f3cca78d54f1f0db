/*
 * Seats the match's players either from room users, rearranged by the list of turn numbers, or
 * from player objects kept in the order they arrive, and then finds the local player among them.
 * Scores and the disconnected flag are written into the shared Player objects, so whoever holds a
 * pointer to one sees the change. An out-of-turn guesser is remembered for one guess response and
 * then forgotten.
 */
#include "online/match/GameState.h"

#include <algorithm>

#include "online/match/OnlinePlayer.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {

GameState::GameState(const std::vector<Wire::User>& users, int selfTavoId, std::uint8_t pointsToWin,
                     const std::vector<int>& playerOrder) {
    maxPoints = pointsToWin;
    std::vector<std::shared_ptr<Player>> built;
    built.reserve(users.size());
    for (const Wire::User& user : users) built.push_back(OnlinePlayer::FromUser(user));
    for (int id : playerOrder) {
        // With users 3 and 7 and the order {7, 3}, the players end up as 7, 3. A user whose number
        // is not in the order is built but gets no seat.
        const auto found = std::find_if(built.begin(), built.end(), [id](const auto& player) { return player->idTavo == id; });
        // A number without a user seats nobody: a hole in the turn order would crash every panel.
        if (found == built.end()) {
            Platform::Log::Tagged("GameState", std::to_string(id) + " não está na sala");
            continue;
        }
        players.push_back(*found);
    }
    TakeThisPlayer(selfTavoId);
}

GameState::GameState(const std::vector<Wire::Object>& playersObjects, int selfTavoId, std::uint8_t pointsToWin) {
    maxPoints = pointsToWin;
    players.reserve(playersObjects.size());
    for (const Wire::Object& object : playersObjects) players.push_back(OnlinePlayer::FromObject(object));
    TakeThisPlayer(selfTavoId);
}

// Both constructors call this last, once the players are seated. The result can be null, so users
// of thisPlayer test it first.
void GameState::TakeThisPlayer(int selfTavoId) { thisPlayer = GetPlayer(selfTavoId); }

void GameState::NextRound() {
    guesses.clear();
    // Slots are emptied, not removed, so that a hint number can still be used directly as an
    // index.
    hints.assign(kHintSlots, std::nullopt);
}

std::shared_ptr<Player> GameState::DisconectPlayer(int disconnectedPlayerId) {
    std::shared_ptr<Player> player = GetPlayer(disconnectedPlayerId);
    if (player) player->isDisconnected = true;
    return player;
}

std::shared_ptr<Player> GameState::AddGuess(const std::string& guess) {
    std::shared_ptr<Player> guesser = anytimeGuessPlayer ? anytimeGuessPlayer : currentPlayer;
    if (!guess.empty() && guess != kTimeoutGuess && guesser) guesses.emplace_back(guesser, guess);
    // Cleared even when the guess was a pass or a time-out, otherwise the next guess of the
    // current player would be credited to the out-of-turn guesser.
    anytimeGuessPlayer.reset();
    return guesser;
}

void GameState::AddPowerUp(Player& p, PowerUpType powerUpType) { p.AddPowerUp(powerUpType); }

void GameState::EndGame(const std::map<int, int>& scores) {
    for (const auto& [id, score] : scores) {
        if (std::shared_ptr<Player> player = GetPlayer(id)) {
            player->score = score;
        } else {
            Platform::Log::Tagged("GameState.EndGame", std::to_string(id) + " não encontrado");
        }
    }
}

} // namespace Tavo::Ludara
