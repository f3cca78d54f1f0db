/*
 * Fills the client's configuration record from the game's constants and the server's address, so a
 * changed constant reaches clients with their next configuration. LevelFor and the level table
 * share ToNivel, which keeps the two in the same form.
 */
#include "server/web/GameConfig.h"

#include "server/accounts/GameEconomy.h"

namespace Tavo::Ludara::Server {
namespace {

Nivel ToNivel(const GameEconomy::Level& level) { return Nivel{level.id, level.fromPoints, std::string(level.label)}; }

} // namespace

Config MakeGameConfig(const std::string& base) {
    using namespace GameEconomy;
    Config config;
    config.NuBonus1 = kDailyBonus[0];
    config.NuBonus2 = kDailyBonus[1];
    config.NuBonus3 = kDailyBonus[2];
    config.NuBonus4 = kDailyBonus[3];
    config.NuBonus5 = kDailyBonus[4];
    config.valorJogoRapido = kMatchCost;
    config.limiteMoedas = kEnergyCap;
    config.avatarURL = base + "avatar/";
    config.apiBaseURL = base;
    config.gameIconsURL = base + "icons/";
    std::vector<TavoAvatar> avatars;
    // Ids run on from kFirstAvatarId: the third avatar has n = 2 and id kFirstAvatarId + 2.
    for (int n = 0; n < kAvatarCount; ++n) avatars.push_back(TavoAvatar{kFirstAvatarId + n, OfferedAvatar(n)});
    config.ListaAvatar = std::move(avatars);
    std::vector<Nivel> levels;
    for (const Level& level : kLevels) levels.push_back(ToNivel(level));
    config.Niveis = std::move(levels);
    std::vector<Config::PatenteItem> patentes;
    for (std::size_t i = 0; i < kPatentes.size(); ++i) {
        // Ids start at 1, so kPatentes[0] is patente 1, the default of a new account row.
        patentes.push_back(Config::PatenteItem{static_cast<int>(i + 1), std::string(kPatentes[i])});
    }
    config.Patentes = std::move(patentes);
    return config;
}

// The qualifier is needed: a bare LevelFor would name this function itself.
Nivel LevelFor(std::int64_t points) { return ToNivel(GameEconomy::LevelFor(points)); }

} // namespace Tavo::Ludara::Server
