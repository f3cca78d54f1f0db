#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Members.h"

namespace Tavo::Ludara {

// A clan member, with its ranking position and points when the clan ranking supplied them.
struct ClanMember {
    std::optional<std::int64_t> Pos;
    int IdUsuario = 0;
    std::int64_t IdClan = 0;
    int IdStatus = 0;
    std::string Avatar;
    std::string Nickname;
    bool isModerator = false;
    int Points = 0;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(ClanMember, Pos),         LUDARA_JSON_FIELD(ClanMember, IdUsuario),
                          LUDARA_JSON_FIELD(ClanMember, IdClan),      LUDARA_JSON_FIELD(ClanMember, IdStatus),
                          LUDARA_JSON_FIELD(ClanMember, Avatar),      LUDARA_JSON_FIELD(ClanMember, Nickname),
                          LUDARA_JSON_FIELD(ClanMember, isModerator), LUDARA_JSON_FIELD(ClanMember, Points)};
    }
};

} // namespace Tavo::Ludara
