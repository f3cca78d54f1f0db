/*
 * Builds complete HTML answers for the account links. The public functions choose a status, a
 * title and a body, and Page wraps them in one shared layout with the same headers. Text that
 * comes in as a parameter goes through EscapeHtml before it joins the markup.
 */
#include "server/web/AccountPages.h"

#include "server/accounts/AccountMails.h"

namespace Tavo::Ludara::Server {
namespace {

// Title and content are inserted as they are, so a caller must escape any variable part first;
// escaping here would also destroy the tags in the content.
HttpAnswer Page(int status, std::string_view title, const std::string& content) {
    HttpAnswer answer = HttpAnswer::Text(
        status,
        "<!DOCTYPE html>\n<html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" +
            std::string(title) +
            "</title><style>body{font-family:sans-serif;max-width:32em;margin:3em auto;padding:0 1em}"
            "input{display:block;margin:.5em 0 1em;padding:.4em;width:100%}</style></head><body><h1>" +
            std::string(title) + "</h1>\n" + content + "\n</body></html>\n",
        "text/html; charset=utf-8");
    answer.headers.emplace_back("Cache-Control", "no-store");
    answer.headers.emplace_back("Referrer-Policy", "no-referrer");
    return answer;
}

} // namespace

// Works in one pass over the input, so the ampersands it writes are not escaped again: "a<b&c"
// gives "a&lt;b&amp;c". Both quote signs are covered because PasswordFormPage puts a value inside
// a quoted attribute. Other bytes, including those of UTF-8 letters, are copied unchanged.
std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// The nickname matters only on success; a failed activation gets the same page as any dead link.
HttpAnswer ActivationPage(bool activated, std::string_view nickname) {
    if (!activated) return LinkExpiredPage();
    return Page(200, "Cadastro ativado",
                "<p>Pronto, " + EscapeHtml(nickname) + "! Seu cadastro está ativo: já pode entrar no jogo.</p>");
}

// The hidden field "c" sends the code back with the two passwords, so the post carries all it
// needs. The page does not compare "senha" with "senha2".
HttpAnswer PasswordFormPage(std::string_view code, std::string_view message) {
    const std::string notice = message.empty() ? "" : "<p><strong>" + EscapeHtml(message) + "</strong></p>";
    return Page(200, "Nova senha",
                notice + "<form method=\"post\" action=\"" + std::string(kPasswordPath) + "\">" +
                    "<input type=\"hidden\" name=\"c\" value=\"" + EscapeHtml(code) + "\">" +
                    "<label>Nova senha (pelo menos 6 caracteres)<input type=\"password\" name=\"senha\" "
                    "minlength=\"6\" required></label>"
                    "<label>Repita a nova senha<input type=\"password\" name=\"senha2\" minlength=\"6\" "
                    "required></label><button type=\"submit\">Alterar senha</button></form>");
}

HttpAnswer PasswordDonePage() {
    return Page(200, "Senha alterada", "<p>Sua senha foi alterada. Entre no jogo com a nova senha.</p>");
}

HttpAnswer LinkExpiredPage() {
    return Page(404, "Endereço inválido",
                "<p>Este endereço é inválido, já foi usado ou expirou (ele vale por 24 horas).</p>");
}

} // namespace Tavo::Ludara::Server
