#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/json/Members.h"

namespace Tavo::Ludara {

// The body of the clan management calls; each fills only the members it needs.
struct ClanRequest {
    std::int64_t IdClan = 0;
    int IdModerator = 0;
    int IdMember = 0;
    bool IsModerator = false;
    int IdEscudo = 0;
    std::string Nickname;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(ClanRequest, IdClan),      LUDARA_JSON_FIELD(ClanRequest, IdModerator),
                          LUDARA_JSON_FIELD(ClanRequest, IdMember),    LUDARA_JSON_FIELD(ClanRequest, IsModerator),
                          LUDARA_JSON_FIELD(ClanRequest, IdEscudo),    LUDARA_JSON_FIELD(ClanRequest, Nickname)};
    }
};

} // namespace Tavo::Ludara
