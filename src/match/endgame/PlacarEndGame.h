#pragma once
// The end-of-match scoreboard: the winner on a large card, every other player on a row card below
// it with a dense position, and the buttons home and new match. After an online match the local
// player rates the others with stars, and the ratings go out when he leaves by the home button.
// The same scoreboard closes a same-device match, without ranks, avatars and stars.

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/SceneNames.h"
#include "engine/core/Component.h"
#include "engine/core/View.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "match/endgame/EndGameItem.h"
#include "match/endgame/EndGameOnline.h"
#include "platform/core/Lifetime.h"

namespace Tavo::Ludara {

class BaseGameController;
class Player;

class PlacarEndGame : public Engine::Component {
public:
    static constexpr const char* kPointsSuffix = "pts";
    static constexpr const char* kOneDeviceScene = SceneNames::kChooseMode;
    static constexpr const char* kOnlineScene = SceneNames::kMainMenu;
    static constexpr float kAnimTime = 0.5f;
    static constexpr float kTitleY = -212;
    static constexpr float kButtonsY = 97;
    static constexpr Engine::Vec2 kTwoPlayerSize{1196, 300};
    static constexpr Engine::Vec3 kTwoPlayerContainerPosition{0, -148.21f, 0};
    static constexpr Engine::Color kLocalWinnerFrame = Engine::Color::White();

    struct PlayerRating {
        std::shared_ptr<Player> player;
        int rating = 0;  // 0: not rated; 1 to 5 stars
    };

    // Set by the template.
    Engine::Weak<Engine::Image> vencedorAvatar;
    Engine::Weak<Engine::View> vencedorColor;
    Engine::Weak<Engine::Text> vencedorNome;
    Engine::Weak<Engine::Text> vencedorPontos;
    Engine::Weak<Engine::View> vencedorBonecoDefault;
    Engine::Weak<Engine::Image> vencedorPatente;
    Engine::Weak<Engine::View> vencedorTransform;
    std::vector<std::shared_ptr<Engine::Sprite>> patents;  // rank r at position r - 1
    std::string endGameItemPrefab = EndGameItem::kTemplateName;
    Engine::Weak<Engine::View> container;
    Engine::Weak<Engine::View> fimDeJogoTitle;
    Engine::Weak<Engine::Button> btInicio;
    Engine::Weak<Engine::Button> btNovoJogo;

    int winnerId = 0;
    std::vector<std::shared_ptr<Player>> tempPlayers;  // in final order
    std::vector<PlayerRating> playerRatings;           // in final order

    // Makes this an online scoreboard. Given before Init by the online match controller; the
    // scoreboard only watches it, so one that is gone is never called.
    template <typename Connection>
        requires std::derived_from<Connection, Engine::Object> && std::derived_from<Connection, EndGameOnline>
    void SetOnline(Connection& connection) {
        SetOnline(connection, connection.Watch());
    }
    void SetOnline(EndGameOnline& connection, Platform::LifeWatch watch);
    // The online connection while it lives; null on one device or once it has gone.
    EndGameOnline* Online() const;
    // Whether this scoreboard closes an online match (decided when Init runs).
    bool IsOnline() const { return isOnline_; }
    // The local player's idTavo online; none on one device.
    std::optional<int> LocalPlayerId() const { return localPlayerId_; }
    // The match state's player with that idTavo, or null.
    std::shared_ptr<Player> PlayerOf(int playerId);

    // Sets the scoreboard up when the end-of-match screen shows: everything happens in its first
    // step, and it ends in the next frame.
    Engine::Routine Init();
    void ClicouInicio();
    void ClicouNovoJogo();
    void OnClickProfile();
    // A star row's rating of a player (1 to 5; a later one replaces it).
    void SetRating(int playerId, int rating);
    // The rating given to a player so far (0: none).
    int RatingOf(int playerId) const;

private:
    BaseGameController* Controller();
    void Animate();
    void Fill();
    void ShowWinner(const Player& winner);
    void AddRows();
    void UseTwoPlayerLayout();
    Engine::View* AddRow(const Player& player, int position);
    void FillContainer(Engine::View& card);
    void BindWinnerStars();
    // Online, the ratings of 1 to 5 as web API records.
    std::vector<RatingModel> RatingsToSend(const EndGameOnline& connection) const;
    bool BeginLeaving();

    Engine::Weak<BaseGameController> controller_;
    EndGameOnline* online_ = nullptr;
    Platform::LifeWatch onlineWatch_;
    bool isOnline_ = false;
    std::optional<int> localPlayerId_;
    bool leaving_ = false;
};

} // namespace Tavo::Ludara
