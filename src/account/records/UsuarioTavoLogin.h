#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "account/records/NovidadeModel.h"
#include "account/records/Torneio.h"
#include "account/records/UserData.h"
#include "account/records/Usuario.h"
#include "app/records/Config.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

// The answer of the login and sign-up endpoints.
struct Usuario::UsuarioTavoLogin {
    bool Sucesso = false;
    std::string Mensagem;
    std::optional<Usuario> Jogador;
    std::optional<::Tavo::Ludara::Config> Config;
    bool AtivacaoPendente = false;
    std::optional<NovidadeModel> Novidade;
    bool ContaFacebook = false;
    std::optional<Usuario::UserData> UserData;
    std::string TokenRavaVizar;
    std::optional<::Tavo::Ludara::Torneio> Torneio;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(UsuarioTavoLogin, Sucesso),          LUDARA_JSON_FIELD(UsuarioTavoLogin, Mensagem),
                          LUDARA_JSON_FIELD(UsuarioTavoLogin, Jogador),          LUDARA_JSON_FIELD(UsuarioTavoLogin, Config),
                          LUDARA_JSON_FIELD(UsuarioTavoLogin, AtivacaoPendente), LUDARA_JSON_FIELD(UsuarioTavoLogin, Novidade),
                          LUDARA_JSON_FIELD(UsuarioTavoLogin, ContaFacebook),    LUDARA_JSON_FIELD(UsuarioTavoLogin, UserData),
                          LUDARA_JSON_FIELD(UsuarioTavoLogin, TokenRavaVizar),   LUDARA_JSON_FIELD(UsuarioTavoLogin, Torneio)};
    }
};

} // namespace Tavo::Ludara
