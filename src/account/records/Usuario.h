#pragma once
// The account record: the body of the account requests (each fills only some members) and the
// `Jogador` of the login answer. The nested records live in headers of their own.

#include <optional>
#include <string>
#include <tuple>

#include "account/records/Plataforma.h"
#include "platform/json/DateTime.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

struct Usuario {
    struct UsuarioTavoLogin;
    struct UserData;
    struct UserDetails;
    struct UsuarioResetPassword;
    struct UsuarioChangeAvatar;
    class UsuarioToken;
    struct UserChangeLudaraData;
    struct UserLudara;
    struct UsuarioIssueTokenRequest;
    struct PostGameData;

    int IdUsuario = 0;
    std::string Email;
    std::string NomeCompleto;
    std::string Apelido;
    std::string Sexo;
    std::string Senha;
    std::optional<Platform::Json::DateTime> DataNascimento;
    std::string Token;
    int IdJogo = 0;
    int IdAvatar = 0;
    std::string Avatar;
    std::string TokenForBusiness;
    std::string TokenFB;
    std::string TokenCJ;
    std::string FBAccessToken;
    int NuBonusDiario = 0;
    std::optional<Platform::Json::DateTime> DtBonusDiario;
    std::optional<Plataforma> plataforma;
    std::string versao;
    bool Bonus = false;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(Usuario, IdUsuario),     LUDARA_JSON_FIELD(Usuario, Email),
                          LUDARA_JSON_FIELD(Usuario, NomeCompleto),  LUDARA_JSON_FIELD(Usuario, Apelido),
                          LUDARA_JSON_FIELD(Usuario, Sexo),          LUDARA_JSON_FIELD(Usuario, Senha),
                          LUDARA_JSON_FIELD(Usuario, DataNascimento), LUDARA_JSON_FIELD(Usuario, Token),
                          LUDARA_JSON_FIELD(Usuario, IdJogo),        LUDARA_JSON_FIELD(Usuario, IdAvatar),
                          LUDARA_JSON_FIELD(Usuario, Avatar),        LUDARA_JSON_FIELD(Usuario, TokenForBusiness),
                          LUDARA_JSON_FIELD(Usuario, TokenFB),       LUDARA_JSON_FIELD(Usuario, TokenCJ),
                          LUDARA_JSON_FIELD(Usuario, FBAccessToken), LUDARA_JSON_FIELD(Usuario, NuBonusDiario),
                          LUDARA_JSON_FIELD(Usuario, DtBonusDiario), LUDARA_JSON_FIELD(Usuario, plataforma),
                          LUDARA_JSON_FIELD(Usuario, versao),        LUDARA_JSON_FIELD(Usuario, Bonus)};
    }
};

} // namespace Tavo::Ludara
