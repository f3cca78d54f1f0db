#pragma once
// A participant with the match's running numbers: points, power-up cards, connection, rank.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "match/records/BasePlayer.h"
#include "match/records/PowerUpType.h"

namespace Tavo::Ludara {

class Player : public BasePlayer {
public:
    // The match colour table; a player's colour number indexes it.
    static inline const std::vector<MatchColor> Colors{
        MatchColor::FromBytes(86, 248, 255),  MatchColor::FromBytes(47, 47, 47),
        MatchColor::FromBytes(62, 182, 52),   MatchColor::FromBytes(182, 52, 52),
        MatchColor::FromBytes(199, 100, 23),  MatchColor::FromBytes(108, 55, 186),
    };

    int idUsuario = 0;  // the user number at the web API (online only)
    std::uint8_t points = 0;
    std::uint8_t cancelQuestionCardCount = 0;
    std::uint8_t chooseCategoryCardCount = 0;
    std::uint8_t anytimeGuessCardCount = 0;
    bool isDisconnected = false;
    int patent = 1;  // rank number from 1: rank picture patent − 1

    Player() = default;
    // A same-device player: seat number, typed name, chosen colour.
    Player(int id, std::string playerName, MatchColor playerColor) {
        idTavo = id;
        name = std::move(playerName);
        color = playerColor;
    }

    // A count stops at 255 rather than wrapping to 0.
    void AddPowerUp(PowerUpType powerUp) {
        if (std::uint8_t* count = CountOf(powerUp); count != nullptr && *count < UINT8_MAX) ++*count;
    }
    // Never below 0.
    void RemovePowerUp(PowerUpType powerUp) {
        if (std::uint8_t* count = CountOf(powerUp); count != nullptr && *count > 0) --*count;
    }

private:
    std::uint8_t* CountOf(PowerUpType powerUp) {
        switch (powerUp) {
        case PowerUpType::CancelQuestion: return &cancelQuestionCardCount;
        case PowerUpType::ChooseCategory: return &chooseCategoryCardCount;
        case PowerUpType::AnytimeGuess: return &anytimeGuessCardCount;
        case PowerUpType::None: break;
        }
        return nullptr;
    }
};

} // namespace Tavo::Ludara
