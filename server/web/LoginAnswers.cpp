#include "server/web/LoginAnswers.h"

#include "account/records/UserData.h"
#include "server/accounts/GameEconomy.h"
#include "server/web/GameConfig.h"

namespace Tavo::Ludara::Server {
namespace {

constexpr const char* kVersion = "4.0.0";
constexpr const char* kRatingNames[] = {"UMA", "DUAS", "TRES", "QUATRO", "CINCO"};

Platform::Json::DateTime ToDateTime(UnixMillis millis) {
    return Platform::Json::DateTime(std::chrono::milliseconds(millis));
}

Usuario Player(const LoginResult& result) {
    const AccountRecord& account = result.account;
    Usuario player;
    player.IdUsuario = static_cast<int>(account.id);
    player.Email = account.email;
    player.Apelido = account.nickname;
    player.Token = result.token;
    player.IdAvatar = account.avatarId;
    player.Avatar = account.avatar;
    player.NuBonusDiario = account.bonusDay;
    if (account.bonusAt) player.DtBonusDiario = ToDateTime(*account.bonusAt);
    player.plataforma = Plataforma::WEB;
    player.versao = kVersion;
    player.Bonus = result.bonusGranted;
    return player;
}

// A new player's counters are zero and every rating kind is there with no ratings yet.
UserGameData GameData(const AccountRecord&) {
    UserGameData data;
    for (const char* name : kRatingNames) data.Rating.push_back(UserRatingItem{name, 0, 0});
    return data;
}

Usuario::UserData Data(const AccountRecord& account) {
    Usuario::UserData data;
    data.Id = static_cast<int>(account.id);
    data.IdRavaVizar = static_cast<int>(account.id + GameEconomy::kTavoIdOffset);
    data.Apelido = account.nickname;
    data.Email = account.email;
    data.IdAvatar = account.avatarId;
    data.IdPatente = account.patente;
    data.Avatar = account.avatar;
    data.Pontos = static_cast<float>(account.points);
    data.Nivel = LevelFor(account.points);
    data.Extrato = Extrato{static_cast<int>(account.id), Platform::Json::Decimal(account.coins)};
    data.Plataforma = Plataforma::WEB;
    data.Versao = kVersion;
    data.UserGameData = GameData(account);
    // No clan yet: the client then keeps its "no clan" state.
    return data;
}

} // namespace

Usuario::UsuarioTavoLogin LoginAnswer(const LoginResult& result, const std::string& base) {
    Usuario::UsuarioTavoLogin answer;
    switch (result.kind) {
    case LoginResult::Kind::Refused:
        return RefusedLogin(result.message);
    case LoginResult::Kind::ActivationPending:
        answer.Sucesso = true;
        answer.AtivacaoPendente = true;
        answer.Jogador = Usuario{};
        answer.Jogador->Email = result.account.email;
        answer.Jogador->Apelido = result.account.nickname;
        return answer;
    case LoginResult::Kind::LoggedIn:
        break;
    }
    answer.Sucesso = true;
    answer.Jogador = Player(result);
    answer.UserData = Data(result.account);
    answer.Config = MakeGameConfig(base);
    return answer;
}

Usuario::UsuarioTavoLogin SignUpAnswer(const SignUpResult& result, const std::string& email) {
    if (!result.created) return RefusedLogin(result.message);
    Usuario::UsuarioTavoLogin answer;
    answer.Sucesso = true;
    answer.Mensagem = "Cadastro criado. Ative-o pelo e-mail que enviamos.";
    answer.Jogador = Usuario{};
    answer.Jogador->Email = email;
    return answer;
}

Usuario::UsuarioTavoLogin RefusedLogin(std::string message) {
    Usuario::UsuarioTavoLogin answer;
    answer.Sucesso = false;
    answer.Mensagem = std::move(message);
    return answer;
}

Usuario::UsuarioResetPassword PasswordChangeAnswer(bool sent, const std::string& email) {
    Usuario::UsuarioResetPassword answer;
    answer.Sucesso = sent;
    // A refusal gives no reason: it must not tell whether an account has that e-mail.
    answer.Mensagem = sent ? "Enviamos um e-mail com as instruções." : "Não foi possível enviar o e-mail.";
    if (sent) answer.Email = email;
    return answer;
}

} // namespace Tavo::Ludara::Server
