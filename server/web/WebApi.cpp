/*
 * Routes the web requests to the account service and turns its results into wrapped records or
 * HTML pages. The JSON account endpoints share one wrapper that checks the body, parses it, runs
 * the work and turns failures into refusals, while the link pages read form fields directly and
 * let exceptions through. A refusal record travels with status 200, so a client must look inside
 * the record to learn whether it succeeded. Mount has to run before any request can reach these
 * methods.
 */
#include "server/web/WebApi.h"

#include <type_traits>

#include "account/records/UsuarioToken.h"
#include "app/records/Version.h"
#include "platform/core/Log.h"
#include "server/accounts/AccountMails.h"
#include "server/web/AccountPages.h"
#include "server/web/FormFields.h"
#include "server/web/LoginAnswers.h"
#include "server/web/WebAnswers.h"

namespace Tavo::Ludara::Server {
namespace {

constexpr const char* kLogTag = "WebApi";
const std::string kBadRequest = "Pedido inválido.";
const std::string kServerTrouble = "Estamos com dificuldades no servidor. Tente de novo mais tarde.";
const std::string kNoSocialLogin = "O login pelo Facebook ainda não está disponível neste servidor.";

// Runs an account endpoint: 400 for a body that is not JSON, the refusal record for the wrong
// shape (the reason in the request's log line), and the refusal record (with an error line) when
// the store or a hash fails.
template <class Record, class Answer, class Work>
HttpAnswer AccountEndpoint(const IncomingRequest& request, Answer refusal, Work work) {
    // Syntax is checked before shape because the two failures answer differently: a body such as
    // "abc" gets a 400, while valid JSON that cannot be read as Record gets the endpoint's own
    // refusal.
    if (!IsJsonDocument(request.body)) return UnreadableBody(request);
    Platform::Json::ReadResult<Record> body = Platform::Json::FromJson<Record>(request.body);
    if (!body) {
        HttpAnswer answer = WrappedAnswer(refusal(kBadRequest));
        // The reader's message is cut to 160 characters so that an odd body cannot flood the log
        // line.
        answer.logNote = body.Error().substr(0, 160);
        return answer;
    }
    try {
        auto answer = work(*body);
        // Work may return a record, which is wrapped below, or a finished HttpAnswer, which passes
        // through untouched. SignUp uses the second form because it has a log note to attach.
        if constexpr (std::is_same_v<decltype(answer), HttpAnswer>) {
            return answer;
        } else {
            return WrappedAnswer(answer);
        }
    } catch (const std::exception& error) {
        // The exception text goes to the log only; the client gets the general trouble message, or
        // no text at all where the refusal ignores its argument.
        Platform::Log::Error(Platform::Log::TaggedLine(kLogTag, std::string(request.Path()) + " failed: " + error.what()));
        return WrappedAnswer(refusal(kServerTrouble));
    }
}

const auto kRefusedLogin = [](const std::string& message) { return RefusedLogin(message); };
// Takes a message like the login refusal so both fit AccountEndpoint, but drops it and answers
// with failure and an empty address.
const auto kRefusedReset = [](const std::string&) { return PasswordChangeAnswer(false, {}); };

} // namespace

// Version and the two Facebook refusals do no account work, so they are added without the blocking
// option. The password path is mounted twice: GET shows the form and POST receives it.
void WebApi::Mount(HttpRouter& router) {
    const RouteOptions blocking{.blocking = true};
    router.Add("POST", "/version/", [this](const IncomingRequest& r) { return Version(r); });
    router.Add("POST", "/login/", [this](const IncomingRequest& r) { return Login(r); }, blocking);
    router.Add("POST", "/token/", [this](const IncomingRequest& r) { return TokenLogin(r); }, blocking);
    router.Add("POST", "/cadastro/", [this](const IncomingRequest& r) { return SignUp(r); }, blocking);
    router.Add("POST", "/alterarsenha/", [this](const IncomingRequest& r) { return PasswordChange(r); }, blocking);
    for (const char* path : {"/loginfb/", "/cadastrofb/"}) {
        router.Add("POST", path, [](const IncomingRequest& request) {
            if (!IsJsonDocument(request.body)) return UnreadableBody(request);
            return WrappedAnswer(RefusedLogin(kNoSocialLogin));
        });
    }
    router.Add("GET", std::string(kActivationPath), [this](const IncomingRequest& r) { return ActivationLink(r); },
               blocking);
    router.Add("GET", std::string(kPasswordPath), [this](const IncomingRequest& r) { return PasswordLink(r); },
               blocking);
    router.Add("POST", std::string(kPasswordPath), [this](const IncomingRequest& r) { return PasswordForm(r); },
               blocking);
}

HttpAnswer WebApi::Version(const IncomingRequest& request) const {
    // The client's own record is read only to refuse what is not one; its values change nothing.
    if (!IsJsonDocument(request.body)) return UnreadableBody(request);
    // Both addresses are worked out per request, since they may depend on the host the client
    // used. The record type below needs its full name because plain Version means this method
    // here.
    const GameAddress game = addresses_.GameFor(request);
    ::Tavo::Ludara::Version version;
    version.versionNumber = "4.0.0";
    version.isBlocked = false;
    version.webapiUrl = addresses_.WebBaseFor(request);
    version.serverIp = game.host;
    version.serverPort = game.port;
    version.serverPortWebGl = game.port;
    version.zoneName = "Ludara";
    version.zoneNameFriends = "LudaraFriends";
    return WrappedAnswer(version);
}

HttpAnswer WebApi::Login(const IncomingRequest& request) {
    return AccountEndpoint<Usuario>(request, kRefusedLogin, [&](const Usuario& body) {
        return LoginAnswer(accounts_.Login(body.Apelido, body.Senha), addresses_.WebBaseFor(request));
    });
}

HttpAnswer WebApi::TokenLogin(const IncomingRequest& request) {
    return AccountEndpoint<Usuario::UsuarioToken>(request, kRefusedLogin, [&](const Usuario::UsuarioToken& body) {
        return LoginAnswer(accounts_.TokenLogin(body.AccessToken), addresses_.WebBaseFor(request));
    });
}

HttpAnswer WebApi::SignUp(const IncomingRequest& request) {
    return AccountEndpoint<Usuario>(request, kRefusedLogin, [&](const Usuario& body) {
        const SignUpResult result = accounts_.SignUp(body.Apelido, body.Email, body.Senha);
        HttpAnswer answer = WrappedAnswer(SignUpAnswer(result, body.Email));
        // The record already carries the refusal to the client; the note puts the same reason in
        // the request's log line.
        if (!result.created) answer.logNote = "refused: " + result.message;
        return answer;
    });
}

HttpAnswer WebApi::PasswordChange(const IncomingRequest& request) {
    return AccountEndpoint<Usuario>(request, kRefusedReset, [&](const Usuario& body) {
        return PasswordChangeAnswer(accounts_.RequestPasswordChange(body.Email), body.Email);
    });
}

// The link pages: a store failure throws through to the service, which answers 500.
HttpAnswer WebApi::ActivationLink(const IncomingRequest& request) {
    // A link without "c" is treated as an empty code, so it ends on the same page as a code that
    // activates nothing.
    const std::optional<AccountRecord> account = accounts_.Activate(FormField(request.Query(), "c").value_or(""));
    return ActivationPage(account.has_value(), account ? account->nickname : "");
}

HttpAnswer WebApi::PasswordLink(const IncomingRequest& request) {
    const std::string code = FormField(request.Query(), "c").value_or("");
    // The code is handed to the form page because PasswordForm expects it back as the field "c" of
    // the posted body, not in the query.
    return accounts_.PasswordCodeValid(code) ? PasswordFormPage(code, "") : LinkExpiredPage();
}

HttpAnswer WebApi::PasswordForm(const IncomingRequest& request) {
    const std::string code = FormField(request.body, "c").value_or("");
    const std::string password = FormField(request.body, "senha").value_or("");
    // The two entries are compared before the code is looked at, so a typing slip brings the form
    // back with the same code and leaves the account service untouched.
    if (password != FormField(request.body, "senha2").value_or("")) {
        return PasswordFormPage(code, "As duas senhas são diferentes.");
    }
    if (!accounts_.PasswordCodeValid(code)) return LinkExpiredPage();
    // An empty string means the password was changed; otherwise the text is the reason, shown on
    // the form for another try with the same code.
    const std::string problem = accounts_.ChangePassword(code, password);
    return problem.empty() ? PasswordDonePage() : PasswordFormPage(code, problem);
}

} // namespace Tavo::Ludara::Server
