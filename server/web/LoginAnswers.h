#pragma once
// The records the account endpoints answer with, filled with every member the client reads:
// the login answer (`Usuario.UsuarioTavoLogin`) for a login, a pending activation, a sign-up or
// a refusal, and the password-change answer.

#include <string>

#include "account/records/UsuarioResetPassword.h"
#include "account/records/UsuarioTavoLogin.h"
#include "server/accounts/AccountService.h"

namespace Tavo::Ludara::Server {

// base: this server's public base address (for the configuration's picture addresses).
Usuario::UsuarioTavoLogin LoginAnswer(const LoginResult& result, const std::string& base);
Usuario::UsuarioTavoLogin SignUpAnswer(const SignUpResult& result, const std::string& email);
Usuario::UsuarioTavoLogin RefusedLogin(std::string message);
Usuario::UsuarioResetPassword PasswordChangeAnswer(bool sent, const std::string& email);

} // namespace Tavo::Ludara::Server
