/*
 * Turns the results of the account service into the records the client reads. LoginAnswer picks
 * the shape by the kind of result: a refusal carries only a message, a pending activation a bare
 * player, and a login the full set. That set joins the session's player, the profile with its
 * rating statistics, and the game configuration. The other functions build the shorter answers to
 * a sign-up and a password change.
 */
#include "server/web/LoginAnswers.h"

#include <cstdio>

#include "account/records/UserData.h"
#include "server/accounts/GameEconomy.h"
#include "server/web/GameConfig.h"

namespace Tavo::Ludara::Server {
namespace {

constexpr const char* kVersion = "4.0.0";
// GameData uses the index of a rating count to pick its name, so the order must match that of
// RatingCounts and there must be a name for each of its entries.
constexpr const char* kRatingNames[] = {"UMA", "DUAS", "TRES", "QUATRO", "CINCO"};

Platform::Json::DateTime ToDateTime(UnixMillis millis) {
    return Platform::Json::DateTime(std::chrono::milliseconds(millis));
}

// Holds what belongs to this session, such as the token and the bonus just granted, beside the
// account's own data. DtBonusDiario is left unset for an account without a bonus time.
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

// A share in percent with two decimal places ("33.33").
Platform::Json::Decimal PercentOf(int count, int total) {
    // An account without ratings has a total of 0, which must not reach the division below.
    if (total == 0) return Platform::Json::Decimal(0);
    // Integer arithmetic in hundredths of a percent; adding half the total rounds to the nearest.
    // For 2 of 3 it is (20000 + 1) / 3 = 6667, shown as "66.67". Shares are rounded one by one, so
    // three equal ones give 99.99 together.
    const long long hundredths = (10000LL * count + total / 2) / total;
    char text[32];
    // The two-digit padding keeps small shares right: 1 of 2000 gives 5 hundredths, written "0.05"
    // and not "0.5".
    std::snprintf(text, sizeof text, "%lld.%02lld", hundredths / 100, hundredths % 100);
    return *Platform::Json::Decimal::Parse(text);
}

// Every rating kind is there, also those never received.
UserGameData GameData(const AccountRecord& account, const RatingCounts& ratings) {
    UserGameData data;
    data.ExperienciaTotal = static_cast<int>(account.points);
    data.VitoriasTotal = account.victories;
    data.PartidasAbandonadasTotal = account.abandons;
    // The sum has to be complete before the next loop, since each percentage is a share of it.
    int total = 0;
    for (const int count : ratings) total += count;
    for (std::size_t kind = 0; kind < ratings.size(); ++kind) {
        data.Rating.push_back(UserRatingItem{kRatingNames[kind], ratings[kind], PercentOf(ratings[kind], total)});
    }
    return data;
}

Usuario::UserData Data(const AccountRecord& account, const RatingCounts& ratings) {
    Usuario::UserData data;
    data.Id = static_cast<int>(account.id);
    // The same account under its shifted id. MatchApi's history endpoint subtracts this offset
    // again, so both places must use the same constant.
    data.IdRavaVizar = static_cast<int>(account.id + GameEconomy::kTavoIdOffset);
    data.Apelido = account.nickname;
    data.Email = account.email;
    data.IdAvatar = account.avatarId;
    data.IdPatente = account.patente;
    data.Avatar = account.avatar;
    data.Pontos = static_cast<float>(account.points);
    data.Vitorias = account.victories;
    data.PartidasAbandonadas = account.abandons;
    // The level is worked out from the points on each answer, so it cannot disagree with Pontos.
    data.Nivel = LevelFor(account.points);
    data.Extrato = Extrato{static_cast<int>(account.id), Platform::Json::Decimal(account.coins)};
    data.Plataforma = Plataforma::WEB;
    data.Versao = kVersion;
    data.UserGameData = GameData(account, ratings);
    // No clan yet: the client then keeps its "no clan" state.
    return data;
}

} // namespace

// Refused and ActivationPending return from inside the switch; only LoggedIn leaves it and gets
// the full answer below.
Usuario::UsuarioTavoLogin LoginAnswer(const LoginResult& result, const std::string& base) {
    Usuario::UsuarioTavoLogin answer;
    switch (result.kind) {
    case LoginResult::Kind::Refused:
        return RefusedLogin(result.message);
    case LoginResult::Kind::ActivationPending:
        answer.Sucesso = true;
        answer.AtivacaoPendente = true;
        // Jogador needs a value before its members can be set. Only the e-mail and nickname
        // follow: a pending account gets no token here.
        answer.Jogador = Usuario{};
        answer.Jogador->Email = result.account.email;
        answer.Jogador->Apelido = result.account.nickname;
        return answer;
    case LoginResult::Kind::LoggedIn:
        break;
    }
    answer.Sucesso = true;
    answer.Jogador = Player(result);
    answer.UserData = Data(result.account, result.ratings);
    answer.Config = MakeGameConfig(base);
    return answer;
}

// The e-mail comes from the caller because the answer repeats the address given at sign-up.
// Success here means the account exists, not that the player is logged in, so no token is set.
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
