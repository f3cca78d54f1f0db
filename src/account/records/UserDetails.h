#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "account/records/UserData.h"
#include "account/records/UserGameData.h"
#include "account/records/Usuario.h"
#include "account/records/UsuarioCla.h"
#include "account/records/UsuarioPatente.h"
#include "account/records/UsuarioTavoLudara.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

// The public profile of any player (answer of "UserDetails").
struct Usuario::UserDetails {
    std::optional<Usuario::UserData> User;
    std::optional<UsuarioTavoLudara> Ludara;
    std::optional<::Tavo::Ludara::UserGameData> UserGameData;
    std::optional<UsuarioPatente> Patent;
    std::optional<UsuarioCla> Cla;
    std::int64_t RankingPosition = 0;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(UserDetails, User),         LUDARA_JSON_FIELD(UserDetails, Ludara),
                          LUDARA_JSON_FIELD(UserDetails, UserGameData), LUDARA_JSON_FIELD(UserDetails, Patent),
                          LUDARA_JSON_FIELD(UserDetails, Cla),          LUDARA_JSON_FIELD(UserDetails, RankingPosition)};
    }
};

} // namespace Tavo::Ludara
