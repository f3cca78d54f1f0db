/*
 * Builds the account e-mails from plain strings, without sending or storing anything: CodeLink
 * joins base, path and code, and its result is the link that either mail function sets on a line
 * of its own.
 */
#include "server/accounts/AccountMails.h"

namespace Tavo::Ludara::Server {

std::string CodeLink(std::string_view base, std::string_view path, std::string_view code) {
    std::string link(base);
    // The paths start with a slash, so the base gives up its own: "h/" and "/conta/senha" become
    // "h/conta/senha?c=...". An empty base is left alone, as back() needs a character.
    if (!link.empty() && link.back() == '/') link.pop_back();
    return link + std::string(path) + "?c=" + std::string(code);
}

MailMessage ActivationMail(std::string_view nickname, std::string_view to, std::string_view link,
                           std::string_view supportEmail) {
    // The 24 hours here and in the other mail are fixed text; a change of
    // AccountPolicy::codeLifetime must be made in both.
    return MailMessage{
        std::string(to), "Ative seu cadastro no Ludara",
        "Olá, " + std::string(nickname) + "!\n\n" +
            "Para ativar o seu cadastro no Ludara, abra o endereço abaixo (válido por 24 horas):\n\n" +
            std::string(link) + "\n\n" + "Se você não se cadastrou, ignore esta mensagem.\n\n" +
            "Dúvidas? Escreva para " + std::string(supportEmail) + ".\n"};
}

MailMessage PasswordChangeMail(std::string_view nickname, std::string_view to, std::string_view link,
                               std::string_view supportEmail) {
    return MailMessage{
        std::string(to), "Alteração de senha do Ludara",
        "Olá, " + std::string(nickname) + "!\n\n" +
            "Recebemos um pedido para alterar a sua senha. Para escolher uma nova senha, abra o endereço abaixo "
            "(válido por 24 horas, uma única vez):\n\n" +
            std::string(link) + "\n\n" +
            "Se você não pediu a alteração, ignore esta mensagem: a senha atual continua valendo.\n\n" +
            "Dúvidas? Escreva para " + std::string(supportEmail) + ".\n"};
}

} // namespace Tavo::Ludara::Server
