#pragma once

#include <string>
#include <tuple>

#include "account/records/Usuario.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

// The answer of "alterarsenha".
struct Usuario::UsuarioResetPassword {
    bool Sucesso = false;
    std::string Mensagem;
    std::string Email;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(UsuarioResetPassword, Sucesso), LUDARA_JSON_FIELD(UsuarioResetPassword, Mensagem),
                          LUDARA_JSON_FIELD(UsuarioResetPassword, Email)};
    }
};

} // namespace Tavo::Ludara
