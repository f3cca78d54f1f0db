#include "app/globals/Globals.h"

namespace Tavo::Ludara {

void Globals::SetPlayerCoins(Platform::Json::Decimal coins) {
    playerCoins_ = coins;
    onCoinsUpdate.Invoke();
}

void Globals::SetPlayerAvatarSprite(PlayerPicture picture) {
    playerAvatarSprite_ = std::move(picture);
    onPlayerAvatarUpdate.Invoke(playerAvatarSprite_);
}

void Globals::SetConfigData(const Usuario::UsuarioTavoLogin& login) {
    // An answer without its account record keeps the token and the bonus state it cannot update.
    if (login.Jogador) playerToken = login.Jogador->Token;
    gameNews = login.Novidade;
    if (login.Jogador && login.Jogador->Bonus) {
        gameDailyBonus = true;
        gameDailyBonusDays = login.Jogador->NuBonusDiario;
    }
    if (login.UserData) SetPlayerData(*login.UserData);
    if (login.Config) ApplyConfig(*login.Config);
    if (login.Torneio) gameTournament = login.Torneio;
    if (login.UserData && login.UserData->Cla) ApplyClan(*login.UserData->Cla);
}

void Globals::ApplyConfig(const Config& config) {
    gameDailyBonusEnergies = {config.NuBonus1, config.NuBonus2, config.NuBonus3, config.NuBonus4, config.NuBonus5};
    gameMaxCoins = config.limiteMoedas;
    if (!config.avatarURL.empty()) gameAvatarURL = config.avatarURL;
    if (!config.gameIconsURL.empty()) gameIconsURL = config.gameIconsURL;
    if (config.valorJogoRapido >= 0) gameQuickplayCost = config.valorJogoRapido;
    if (config.Niveis) gameLevels = *config.Niveis;
    if (config.ListaAvatar) {
        // Avatar 1 is the Facebook picture, already a complete address.
        gameAvatars.clear();
        for (const TavoAvatar& offered : *config.ListaAvatar) {
            gameAvatars.push_back({offered.IdAvatar, offered.IdAvatar == 1 ? offered.TxAvatar : gameAvatarURL + offered.TxAvatar});
        }
    }
    if (config.Patentes) gamePatentLabels = *config.Patentes;
}

void Globals::ApplyClan(const UsuarioCla& clan) {
    if (clan.IdStatus == 1 || clan.IdStatus == 4) {
        playerClanPendent = clan;
    } else if (clan.IdStatus == 2) {
        playerClan = ClanOf(clan);
    }
}

Cla Globals::ClanOf(const UsuarioCla& membership) {
    Cla clan;
    clan.Id = membership.Id;
    clan.IdEscudo = membership.IdEscudo;
    clan.Nome = membership.Nome;
    clan.Tag = membership.Tag;
    clan.MembersAmount = membership.MembersAmount;
    return clan;
}

void Globals::SetPlayerData(const Usuario::UserData& userData) {
    playerId = userData.Id;
    playerIdRavaVizar = userData.IdRavaVizar;
    playerNickname = userData.Apelido;
    playerAvatarId = userData.IdAvatar;
    playerAvatarUrl = userData.Avatar;
    playerLevel = userData.Nivel.value_or(Nivel{});
    playerPatent = userData.IdPatente;
    // Without a balance record the shown balance stays as it was rather than dropping to 0.
    if (userData.Extrato) SetPlayerCoins(userData.Extrato->NuSaldoMoeda);
    playerPoints = userData.Pontos;
}

float Globals::GetNextLevelPercentage(float points) {
    if (gameLevels.empty()) return 0;
    std::size_t i = gameLevels.size();
    while (i > 0 && static_cast<float>(gameLevels[i - 1].NuXP) > points) --i;
    if (i == 0) {
        const int first = gameLevels.front().NuXP;
        return first > 0 ? points / static_cast<float>(first) : 0;
    }
    const std::size_t current = i - 1;
    if (current + 1 >= gameLevels.size()) return 1; // the last level has no next one: a full bar
    const int span = gameLevels[current + 1].NuXP - gameLevels[current].NuXP;
    if (span <= 0) return 1;
    return (points - static_cast<float>(gameLevels[current].NuXP)) / static_cast<float>(span);
}

void Globals::ResetPlayerAtLogout() {
    playerId = 0;
    playerIdRavaVizar = 0;
    playerNickname.clear();
    playerAvatarId = 0;
    playerAvatarUrl.clear();
    SetPlayerAvatarSprite(nullptr);
    playerLevel = Nivel{};
    SetPlayerCoins(0);
    playerPoints = 0;
    playerToken.clear();
    // The next login only replaces the clan when it carries one, so the previous player's clan
    // must not survive into the next account's session.
    playerClan = Cla::NoClan();
    playerClanPendent.reset();
    playerClanModerator = false;
}

void Globals::RestoreInitialState() {
    onCoinsUpdate.Clear();
    onPlayerAvatarUpdate.Clear();
    ResetPlayerAtLogout();
    playerPatent = 1;
    playerTokenFacebook.clear();
    gameMaxCoins = 0;
    gameNews.reset();
    gameDailyBonus = false;
    gameDailyBonusDays = 0;
    gameDailyBonusEnergies.clear();
    gameTournament.reset();
    gameAvatarURL.clear();
    gameIconsURL.clear();
    gameQuickplayCost = 0;
    gameLevels.clear();
    gameAvatars.clear();
    gamePatentLabels.clear();
    gameClanAvatars.clear();
    hasClickedPrivateGame = false;
    triedToGetVersionController = false;
    hasTakenCoinsFalsely = false;
}

} // namespace Tavo::Ludara
