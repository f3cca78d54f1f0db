#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "account/records/Usuario.h"
#include "account/records/UsuarioTavoLudara.h"
#include "platform/json/DateTime.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

// The body of the profile edit ("LudaraUsuario").
struct Usuario::UserChangeLudaraData {
    std::optional<Platform::Json::DateTime> DtNascimento;
    UsuarioTavoLudara::EnEstadoCivil EstadoCivil = UsuarioTavoLudara::EnEstadoCivil::NaoDefinido;
    std::string Time;
    int IdCidade = 0;
    std::string CidadeOutra;
    int IdEstado = 0;
    int IdPais = 0;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(UserChangeLudaraData, DtNascimento), LUDARA_JSON_FIELD(UserChangeLudaraData, EstadoCivil),
                          LUDARA_JSON_FIELD(UserChangeLudaraData, Time),         LUDARA_JSON_FIELD(UserChangeLudaraData, IdCidade),
                          LUDARA_JSON_FIELD(UserChangeLudaraData, CidadeOutra),  LUDARA_JSON_FIELD(UserChangeLudaraData, IdEstado),
                          LUDARA_JSON_FIELD(UserChangeLudaraData, IdPais)};
    }
};

} // namespace Tavo::Ludara
