#pragma once

#include <optional>
#include <tuple>

#include "account/records/UserData.h"
#include "account/records/Usuario.h"
#include "platform/json/Members.h"
#include "social/records/Ranking.h"

namespace Tavo::Ludara {

// What the "postdata" endpoint fits; no caller reads it.
struct Usuario::PostGameData {
    std::optional<::Tavo::Ludara::Ranking> Ranking;
    std::optional<Usuario::UserData> UserData;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(PostGameData, Ranking), LUDARA_JSON_FIELD(PostGameData, UserData)};
    }
};

} // namespace Tavo::Ludara
