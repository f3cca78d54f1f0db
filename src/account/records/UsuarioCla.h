#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/json/Members.h"

namespace Tavo::Ludara {

// A player's clan membership. IdStatus: 1 invitation received, 2 member, 4 request to join
// waiting for the moderator.
struct UsuarioCla {
    std::int64_t Id = 0;
    std::string Nome;
    std::string Tag;
    int IdEscudo = 0;
    int IdStatus = 0;
    int MembersAmount = 0;
    std::string NomeMembroPendente;
    int IdParticipante = 0;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(UsuarioCla, Id),       LUDARA_JSON_FIELD(UsuarioCla, Nome),
                          LUDARA_JSON_FIELD(UsuarioCla, Tag),      LUDARA_JSON_FIELD(UsuarioCla, IdEscudo),
                          LUDARA_JSON_FIELD(UsuarioCla, IdStatus), LUDARA_JSON_FIELD(UsuarioCla, MembersAmount),
                          LUDARA_JSON_FIELD(UsuarioCla, NomeMembroPendente),
                          LUDARA_JSON_FIELD(UsuarioCla, IdParticipante)};
    }
};

} // namespace Tavo::Ludara
