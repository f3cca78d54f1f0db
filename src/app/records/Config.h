#pragma once
// The game configuration that the login answer carries: match cost, energy cap, daily-bonus
// table, levels, rank labels, avatars and picture addresses. The lists are optional because an
// answer without them must leave the previous lists in use.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/records/Nivel.h"
#include "app/records/TavoAvatar.h"
#include "platform/json/Decimal.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

struct Config {
    // A rank's display name.
    struct PatenteItem {
        int Id = 0;
        std::string Label;

        static constexpr auto JsonMembers() {
            return std::tuple{LUDARA_JSON_FIELD(PatenteItem, Id), LUDARA_JSON_FIELD(PatenteItem, Label)};
        }
    };

    Platform::Json::Decimal NuBonus1;
    Platform::Json::Decimal NuBonus2;
    Platform::Json::Decimal NuBonus3;
    Platform::Json::Decimal NuBonus4;
    Platform::Json::Decimal NuBonus5;
    int valorJogoRapido = 0;
    bool promocaoJogoRapido = false;
    Platform::Json::Decimal NuPontosVitoria;
    std::optional<std::vector<TavoAvatar>> ListaAvatar;
    std::optional<std::vector<Nivel>> Niveis;
    int limiteMoedas = 0;
    std::string ludaraURL;
    std::string photonURL;
    std::string photonFriendsURL;
    std::string avatarURL;
    std::string apiBaseURL;
    std::string gameIconsURL;
    Platform::Json::Decimal NuMoedaJogo;
    bool betaModeOn = false;
    std::optional<std::vector<PatenteItem>> Patentes;

    static constexpr auto JsonMembers() {
        return std::tuple{
            LUDARA_JSON_FIELD(Config, NuBonus1),         LUDARA_JSON_FIELD(Config, NuBonus2),
            LUDARA_JSON_FIELD(Config, NuBonus3),         LUDARA_JSON_FIELD(Config, NuBonus4),
            LUDARA_JSON_FIELD(Config, NuBonus5),         LUDARA_JSON_FIELD(Config, valorJogoRapido),
            LUDARA_JSON_FIELD(Config, promocaoJogoRapido), LUDARA_JSON_FIELD(Config, NuPontosVitoria),
            LUDARA_JSON_FIELD(Config, ListaAvatar),      LUDARA_JSON_FIELD(Config, Niveis),
            LUDARA_JSON_FIELD(Config, limiteMoedas),     LUDARA_JSON_FIELD(Config, ludaraURL),
            LUDARA_JSON_FIELD(Config, photonURL),        LUDARA_JSON_FIELD(Config, photonFriendsURL),
            LUDARA_JSON_FIELD(Config, avatarURL),        LUDARA_JSON_FIELD(Config, apiBaseURL),
            LUDARA_JSON_FIELD(Config, gameIconsURL),     LUDARA_JSON_FIELD(Config, NuMoedaJogo),
            LUDARA_JSON_FIELD(Config, betaModeOn),       LUDARA_JSON_FIELD(Config, Patentes)};
    }
};

} // namespace Tavo::Ludara
