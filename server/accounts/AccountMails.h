#pragma once
// The texts of the account e-mails and the paths of the links they carry (the web side serves
// those paths).

#include <string>
#include <string_view>

#include "server/accounts/Mailer.h"

namespace Tavo::Ludara::Server {

inline constexpr std::string_view kActivationPath = "/conta/ativar";
inline constexpr std::string_view kPasswordPath = "/conta/senha";

// base ends in "/"; the code goes into the link's query as "c".
std::string CodeLink(std::string_view base, std::string_view path, std::string_view code);

MailMessage ActivationMail(std::string_view nickname, std::string_view to, std::string_view link,
                           std::string_view supportEmail);
MailMessage PasswordChangeMail(std::string_view nickname, std::string_view to, std::string_view link,
                               std::string_view supportEmail);

} // namespace Tavo::Ludara::Server
