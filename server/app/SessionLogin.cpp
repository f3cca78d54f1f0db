#include "server/app/SessionLogin.h"

#include <optional>
#include <string>

#include "platform/core/Log.h"

namespace Tavo::Ludara::Server {

LoginHook SessionTokenLogin(AccountService& accounts) {
    return [&accounts](const LoginRequest& request) -> std::variant<LoginAccepted, LoginRefused> {
        const std::optional<std::string> token = request.params.GetString("Token");
        const std::optional<ZoneAccount> account = token ? accounts.CheckSessionToken(*token) : std::nullopt;
        if (!account) {
            // The token itself is a secret: the line names only the user the client claimed.
            Platform::Log::Info("[SessionLogin] refused a zone login for \"" + request.user.substr(0, 32) +
                                "\": no valid session token");
            return LoginRefused{kInvalidSessionCode, "sessão inválida ou expirada: entre de novo"};
        }
        Wire::Object vars{{"idTavo", account->idTavo}, {"id", account->id},           {"level", account->level},
                          {"patente", account->patente}, {"coins", account->coins}, {"avatar", account->avatar}};
        return LoginAccepted{account->nickname, std::move(vars)};
    };
}

} // namespace Tavo::Ludara::Server
