#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "account/records/Jogo.h"
#include "account/records/Usuario.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

// Declared by the web API beside the account records; the client does not use it.
struct Usuario::UserLudara {
    int IdUsuario = 0;
    std::string Apelido;
    int IdAvatar = 0;
    std::string Avatar;
    int Nivel = 0;
    int NivelMax = 0;
    int NuVitorias = 0;
    int NuDerrotas = 0;
    std::vector<Jogo::JogoHistorico> Partidas;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(UserLudara, IdUsuario),  LUDARA_JSON_FIELD(UserLudara, Apelido),
                          LUDARA_JSON_FIELD(UserLudara, IdAvatar),   LUDARA_JSON_FIELD(UserLudara, Avatar),
                          LUDARA_JSON_FIELD(UserLudara, Nivel),      LUDARA_JSON_FIELD(UserLudara, NivelMax),
                          LUDARA_JSON_FIELD(UserLudara, NuVitorias), LUDARA_JSON_FIELD(UserLudara, NuDerrotas),
                          LUDARA_JSON_FIELD(UserLudara, Partidas)};
    }
};

} // namespace Tavo::Ludara
