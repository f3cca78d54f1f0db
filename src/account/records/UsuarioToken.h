#pragma once
// The body of the token login. Versao and Plataforma are properties with defaults for a body
// that never set them: version "1.2.0" and platform WEB.

#include <string>
#include <tuple>

#include "account/records/Plataforma.h"
#include "account/records/Usuario.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

class Usuario::UsuarioToken {
public:
    std::string AccessToken;

    std::string Versao() const { return versao_.empty() ? "1.2.0" : versao_; }
    void SetVersao(std::string versao) { versao_ = std::move(versao); }

    ::Tavo::Ludara::Plataforma Plataforma() const {
        return plataforma_ == ::Tavo::Ludara::Plataforma::Null ? ::Tavo::Ludara::Plataforma::WEB : plataforma_;
    }
    void SetPlataforma(::Tavo::Ludara::Plataforma plataforma) { plataforma_ = plataforma; }

    static constexpr auto JsonMembers() {
        using Platform::Json::Property;
        return std::tuple{LUDARA_JSON_FIELD(UsuarioToken, AccessToken),
                          Property("Versao", &UsuarioToken::Versao, &UsuarioToken::SetVersao),
                          Property("Plataforma", &UsuarioToken::Plataforma, &UsuarioToken::SetPlataforma)};
    }

private:
    std::string versao_;
    ::Tavo::Ludara::Plataforma plataforma_ = ::Tavo::Ludara::Plataforma::Null;
};

} // namespace Tavo::Ludara
