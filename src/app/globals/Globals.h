#pragma once
// The process-wide state of the logged-in player and the game configuration that the login
// answer hands over. Filled in one step by SetConfigData, read directly by every screen and
// handler; the change events are how screens learn of a new energy balance or avatar picture.
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/records/NovidadeModel.h"
#include "account/records/Plataforma.h"
#include "account/records/Torneio.h"
#include "account/records/UserData.h"
#include "account/records/UsuarioCla.h"
#include "account/records/UsuarioTavoLogin.h"
#include "app/records/Color32.h"
#include "app/records/Config.h"
#include "app/records/Nivel.h"
#include "app/records/TavoAvatar.h"
#include "platform/core/Event.h"
#include "platform/json/Decimal.h"
#include "social/records/Cla.h"
#include "ui/Palette.h"

namespace Engine {
class Sprite;
}

namespace Tavo::Ludara {

// A downloaded picture; the engine owns its type, the state only holds on to it.
using PlayerPicture = std::shared_ptr<const Engine::Sprite>;

class Globals {
public:
    // Player fields.
    static inline int playerId = 0;
    static inline int playerIdRavaVizar = 0;
    static inline std::string playerNickname;
    static inline int playerAvatarId = 0;
    static inline std::string playerAvatarUrl;
    static inline Nivel playerLevel;
    static inline int playerPatent = 1;
    static inline float playerPoints = 0;
    static inline std::string playerToken;
    static inline std::string playerTokenFacebook;
    static inline Cla playerClan = Cla::NoClan();
    static inline std::optional<UsuarioCla> playerClanPendent;
    static inline bool playerClanModerator = false;

    // The energy balance; every assignment, of an unchanged value too, raises onCoinsUpdate.
    static const Platform::Json::Decimal& playerCoins() { return playerCoins_; }
    static void SetPlayerCoins(Platform::Json::Decimal coins);

    // The avatar picture once downloaded; every assignment raises onPlayerAvatarUpdate.
    static const PlayerPicture& playerAvatarSprite() { return playerAvatarSprite_; }
    static void SetPlayerAvatarSprite(PlayerPicture picture);

    // Game fields.
    static constexpr Color32 COLOR_ORANGE = Palette::ToColor32(Palette::kOrange);
    static inline int gameMaxCoins = 0;
    static inline std::optional<NovidadeModel> gameNews;
    static inline bool gameDailyBonus = false;
    static inline int gameDailyBonusDays = 0;
    static inline std::vector<Platform::Json::Decimal> gameDailyBonusEnergies;
    static inline std::optional<Torneio> gameTournament;
    static inline std::string gameAvatarURL;
    static inline std::string gameIconsURL;
    static inline int gameQuickplayCost = 0;
    static inline std::vector<Nivel> gameLevels;
    static inline std::vector<TavoAvatar> gameAvatars;
    static inline std::vector<Config::PatenteItem> gamePatentLabels;
    static inline std::vector<TavoAvatar> gameClanAvatars;
    static inline bool hasClickedPrivateGame = false;
    static inline bool triedToGetVersionController = false;
    static inline bool hasTakenCoinsFalsely = false;

    static inline Platform::Event<> onCoinsUpdate;
    static inline Platform::Event<PlayerPicture> onPlayerAvatarUpdate;

    // Fills the state from a successful login answer.
    static void SetConfigData(const Usuario::UsuarioTavoLogin& login);
    static void SetPlayerData(const Usuario::UserData& userData);

    // The fraction of the way from the current level to the next (1 at or past the last level).
    static float GetNextLevelPercentage(float points);

    static Plataforma GetBuildPlatform() { return Plataforma::Android; }

    // The clan record of a membership or invitation: its id, shield, name, tag and member count.
    static Cla ClanOf(const UsuarioCla& membership);

    // Forgets the logged-in player: ids, nickname, avatar, level, balance, token and clan.
    static void ResetPlayerAtLogout();

    // Every field back to its value at process start, subscribers dropped; for tests and the
    // automation driver, which run several sessions in one process.
    static void RestoreInitialState();

private:
    static void ApplyConfig(const Config& config);
    static void ApplyClan(const UsuarioCla& clan);

    static inline Platform::Json::Decimal playerCoins_;
    static inline PlayerPicture playerAvatarSprite_;
};

} // namespace Tavo::Ludara
