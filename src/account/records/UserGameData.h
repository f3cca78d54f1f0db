#pragma once

#include <tuple>
#include <vector>

#include "account/records/UserRatingItem.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

// A player's counters, all time and in the current period, and the ratings received.
struct UserGameData {
    int ExperienciaTotal = 0;
    int VitoriasTotal = 0;
    int PartidasAbandonadasTotal = 0;
    int ExperienciaPeriodo = 0;
    int VitoriasPeriodo = 0;
    int PartidasAbandonadasPeriodo = 0;
    std::vector<UserRatingItem> Rating;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(UserGameData, ExperienciaTotal),
                          LUDARA_JSON_FIELD(UserGameData, VitoriasTotal),
                          LUDARA_JSON_FIELD(UserGameData, PartidasAbandonadasTotal),
                          LUDARA_JSON_FIELD(UserGameData, ExperienciaPeriodo),
                          LUDARA_JSON_FIELD(UserGameData, VitoriasPeriodo),
                          LUDARA_JSON_FIELD(UserGameData, PartidasAbandonadasPeriodo),
                          LUDARA_JSON_FIELD(UserGameData, Rating)};
    }
};

} // namespace Tavo::Ludara
