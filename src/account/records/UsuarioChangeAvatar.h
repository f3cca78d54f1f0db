#pragma once

#include <string>
#include <tuple>

#include "account/records/Usuario.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

// The answer of "userchangeavatar".
struct Usuario::UsuarioChangeAvatar {
    bool Sucesso = false;
    std::string Mensagem;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(UsuarioChangeAvatar, Sucesso), LUDARA_JSON_FIELD(UsuarioChangeAvatar, Mensagem)};
    }
};

} // namespace Tavo::Ludara
