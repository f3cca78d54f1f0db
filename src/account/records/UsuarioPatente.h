#pragma once

#include <tuple>

#include "platform/json/Members.h"

namespace Tavo::Ludara {

// A player's rank ("patente") and the progress towards the next or previous one.
struct UsuarioPatente {
    int Id = 0;
    int IdProxima = 0;
    int Vitorias = 0;
    int Derrotas = 0;
    int VitoriasSobe = 0;
    int DerrotasDesce = 0;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(UsuarioPatente, Id),           LUDARA_JSON_FIELD(UsuarioPatente, IdProxima),
                          LUDARA_JSON_FIELD(UsuarioPatente, Vitorias),     LUDARA_JSON_FIELD(UsuarioPatente, Derrotas),
                          LUDARA_JSON_FIELD(UsuarioPatente, VitoriasSobe), LUDARA_JSON_FIELD(UsuarioPatente, DerrotasDesce)};
    }
};

} // namespace Tavo::Ludara
