#pragma once

#include <string>
#include <tuple>

#include "account/records/Usuario.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

// Declared by the web API beside the account records; the client does not use it.
struct Usuario::UsuarioIssueTokenRequest {
    std::string access_token;
    int plataforma = 0;
    std::string versao;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(UsuarioIssueTokenRequest, access_token),
                          LUDARA_JSON_FIELD(UsuarioIssueTokenRequest, plataforma),
                          LUDARA_JSON_FIELD(UsuarioIssueTokenRequest, versao)};
    }
};

} // namespace Tavo::Ludara
