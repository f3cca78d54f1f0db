#pragma once
// The numbers of the game's energy economy and progression, in one place: what a match costs,
// the cap, what a new account starts with, the daily bonus by day, the level table, the rank
// names and the avatars on offer. The login answer's configuration and the account rules both
// read them from here.

#include <array>
#include <cstdint>
#include <string_view>

namespace Tavo::Ludara::Server::GameEconomy {

inline constexpr int kMatchCost = 5;
inline constexpr int kEnergyCap = 60;
// Enough for six matches before the first daily bonus.
inline constexpr int kStartingEnergy = 30;
// Energy granted on consecutive days 1 to 5; day 6 starts again at day 1.
inline constexpr std::array<int, 5> kDailyBonus = {5, 10, 15, 20, 30};

struct Level {
    int id;
    int fromPoints;
    std::string_view label;
};
inline constexpr std::array<Level, 10> kLevels = {{
    {1, 0, "Novato"},        {2, 100, "Aprendiz"},      {3, 250, "Curioso"},  {4, 500, "Esperto"},
    {5, 900, "Sabido"},      {6, 1400, "Perspicaz"},    {7, 2100, "Astuto"},  {8, 3000, "Sábio"},
    {9, 4200, "Mestre"},     {10, 6000, "Lenda"},
}};

// The level that a number of points has reached.
constexpr const Level& LevelFor(std::int64_t points) {
    const Level* reached = &kLevels.front();
    for (const Level& level : kLevels) {
        if (level.fromPoints <= points) reached = &level;
    }
    return *reached;
}

inline constexpr std::array<std::string_view, 8> kPatentes = {
    "Recruta", "Soldado", "Cabo", "Sargento", "Tenente", "Capitão", "Major", "General",
};

// Offered avatars are the storage's pictures "Photo00.jpg" to "Photo19.jpg", with ids from 100
// (ids below 100 mean a Facebook or a partner picture to the client).
inline constexpr int kFirstAvatarId = 100;
inline constexpr int kAvatarCount = 20;
inline constexpr std::string_view kStartingAvatar = "Photo00.jpg";

// The id of an account in the maker's account system ("idTavo"), kept apart from the web API's
// own id so that the two cannot be confused unnoticed.
inline constexpr std::int64_t kTavoIdOffset = 1'000'000;

} // namespace Tavo::Ludara::Server::GameEconomy
