#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "account/records/Extrato.h"
#include "account/records/Plataforma.h"
#include "account/records/UserGameData.h"
#include "account/records/Usuario.h"
#include "account/records/UsuarioCla.h"
#include "app/records/Nivel.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

// The player's data, inside the login answer and the public profile.
struct Usuario::UserData {
    int Id = 0;
    int IdRavaVizar = 0;
    std::string Apelido;
    std::string Email;
    std::string NomeCompleto;
    int IdAvatar = 0;
    int IdPatente = 0;
    std::string Avatar;
    float Pontos = 0;
    int Vitorias = 0;
    int Convites = 0;
    int PartidasAbandonadas = 0;
    std::optional<::Tavo::Ludara::Nivel> Nivel;
    std::optional<::Tavo::Ludara::Extrato> Extrato;
    ::Tavo::Ludara::Plataforma Plataforma = ::Tavo::Ludara::Plataforma::Null;
    std::string Versao;
    std::optional<::Tavo::Ludara::UserGameData> UserGameData;
    std::optional<UsuarioCla> Cla;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(UserData, Id),           LUDARA_JSON_FIELD(UserData, IdRavaVizar),
                          LUDARA_JSON_FIELD(UserData, Apelido),      LUDARA_JSON_FIELD(UserData, Email),
                          LUDARA_JSON_FIELD(UserData, NomeCompleto), LUDARA_JSON_FIELD(UserData, IdAvatar),
                          LUDARA_JSON_FIELD(UserData, IdPatente),    LUDARA_JSON_FIELD(UserData, Avatar),
                          LUDARA_JSON_FIELD(UserData, Pontos),       LUDARA_JSON_FIELD(UserData, Vitorias),
                          LUDARA_JSON_FIELD(UserData, Convites),     LUDARA_JSON_FIELD(UserData, PartidasAbandonadas),
                          LUDARA_JSON_FIELD(UserData, Nivel),        LUDARA_JSON_FIELD(UserData, Extrato),
                          LUDARA_JSON_FIELD(UserData, Plataforma),   LUDARA_JSON_FIELD(UserData, Versao),
                          LUDARA_JSON_FIELD(UserData, UserGameData), LUDARA_JSON_FIELD(UserData, Cla)};
    }
};

} // namespace Tavo::Ludara
