#pragma once
// The numbers of the game's energy economy and progression, in one place: what a match costs,
// the cap, what a new account starts with, the daily bonus by day, the level table, the rank
// names and the avatars on offer. The login answer's configuration and the account rules both
// read them from here.

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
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

// Experience of a finished match: per point scored, for the win, and for staying to the end.
// An abandoned match earns nothing, whatever was scored before leaving.
inline constexpr int kExperiencePerPoint = 10;
inline constexpr int kExperienceForWin = 25;
inline constexpr int kExperienceForFinishing = 5;

constexpr int ExperienceFor(int points, bool winner, bool abandoned) {
    if (abandoned) return 0;
    return points * kExperiencePerPoint + (winner ? kExperienceForWin : 0) + kExperienceForFinishing;
}

// Rank p + 1 (of kPatentes) needs both the victories and the experience of kPatenteSteps[p]:
// wins alone or long play alone do not make a general.
struct PatenteStep {
    int victories;
    std::int64_t points;
};
inline constexpr std::array<PatenteStep, kPatentes.size()> kPatenteSteps = {{
    {0, 0}, {1, 50}, {5, 200}, {15, 600}, {30, 1200}, {60, 2500}, {100, 4000}, {200, 6000},
}};

// The highest rank that the victories and experience reach (from 1).
constexpr int PatenteFor(int victories, std::int64_t points) {
    int reached = 1;
    for (std::size_t p = 0; p < kPatenteSteps.size(); ++p) {
        if (victories >= kPatenteSteps[p].victories && points >= kPatenteSteps[p].points) {
            reached = static_cast<int>(p + 1);
        }
    }
    return reached;
}

// Offered avatars are the storage's pictures "Photo00.jpg" to "Photo19.jpg", with ids from 100
// (ids below 100 mean a Facebook or a partner picture to the client).
inline constexpr int kFirstAvatarId = 100;
inline constexpr int kAvatarCount = 20;
inline constexpr std::string_view kStartingAvatar = "Photo00.jpg";

// The picture of offered avatar n (0 to kAvatarCount - 1), whose id is kFirstAvatarId + n.
inline std::string OfferedAvatar(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "Photo%02d.jpg", n);
    return name;
}

// The id of an account in the maker's account system ("idTavo"), kept apart from the web API's
// own id so that the two cannot be confused unnoticed.
inline constexpr std::int64_t kTavoIdOffset = 1'000'000;

} // namespace Tavo::Ludara::Server::GameEconomy
