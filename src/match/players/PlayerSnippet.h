#pragma once
// One player's card on the player strip: colour, avatar (or the default figure in the player's
// colour), name, rank picture (online), one bubble per point needed to win, the status bubble
// under the player whose turn it is, and the disconnection mark. The card reads the match only
// through BaseGameController and BaseGameState.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/View.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "match/controller/ControllerLookup.h"
#include "ui/Palette.h"

namespace Tavo::Ludara {

class Player;

class PlayerSnippet : public Engine::Component {
public:
    static constexpr const char* kTemplateName = "PlayerSnippet";
    static constexpr const char* kPointBubbleName = "PointBubble";
    static constexpr const char* kStatusMyTurn = "SUA VEZ!";
    static constexpr const char* kStatusThinking = "Pensando...";
    static constexpr const char* kStatusTyping = "Digitando...";

    static constexpr float kMoveTime = 0.5f;
    static constexpr float kStatusFadeTime = 0.15f;
    static constexpr float kBgCurrentY = -8;
    static constexpr float kStatusCurrentY = -45;
    static constexpr float kStatusResetDelay = 1;
    static constexpr float kBlinkTime = 0.5f;
    static constexpr int kBlinkLoops = 6;
    static constexpr float kConnectionTime = 0.5f;
    static constexpr float kPointBubbleSize = 15;
    // The name's room: beside the rank picture online, up to the card's edge without one. Its
    // font steps down before an ellipsis cuts it, so a 16-character name shows whole.
    static constexpr float kNameWidthBesideRank = 156;
    static constexpr float kNameWidthAlone = 202;
    static constexpr float kNameFontSizes[] = {28, 24, 20, 18, 16};

    // Set by the template.
    Engine::Weak<Engine::Image> avatar;
    Engine::Weak<Engine::View> color;
    Engine::Weak<Engine::Text> nome;
    Engine::Weak<Engine::View> bg;
    Engine::Weak<Engine::View> statusImage;
    Engine::Weak<Engine::Text> statusText;
    Engine::Weak<Engine::View> disconnectImage;
    Engine::Weak<Engine::Image> patentImage;
    std::vector<std::shared_ptr<Engine::Sprite>> patents;
    Engine::Weak<Engine::View> bonecoDefault;
    std::shared_ptr<Engine::Sprite> pointBubble;
    Engine::Weak<Engine::View> pointBubbleParent;

    Engine::Color pointColor = Engine::Color::FromBytes(108, 208, 77, 255);
    Engine::Color emptyPointColor = Engine::Color::FromBytes(0, 0, 0, 124);
    Engine::Color disconectedTextColor = Engine::Color::FromBytes(133, 133, 133, 255);
    static constexpr Engine::Color kDisconnectedCardColor = Engine::Color::FromBytes(77, 45, 45, 255);
    static constexpr Engine::Color kConnectedCardColor = Palette::kNavy;
    static constexpr Engine::Color kLocalStatusColor = Engine::Color::FromBytes(212, 0, 4, 255);
    static constexpr Engine::Color kOtherStatusColor = Engine::Color::FromBytes(2, 29, 43, 255);

    // Opens a player's profile by idTavo; set by the strip in an online match, empty on one
    // device (where the card shows no rank picture and a tap does nothing).
    std::function<void(int)> openProfile;

    int playerId = 0;
    std::vector<Engine::Weak<Engine::Image>> pointIndicator;

    void LoadPlayer(int id);
    void UpdateStripPrefab();
    void UpdateStatus(const std::string& status);
    void UpdatePlayerConnection(int id);
    void UpdatePlayerConnectionReconnect();
    void UpdatePoints(bool isReconnect);
    void Blink();
    void OnClickSnippet();

    // The status-reset routine is waiting (a typing notice shows for one more second).
    bool IsStatusResetPending() const { return static_cast<bool>(statusReset_); }

protected:
    void Awake() override;

private:
    BaseGameController* Controller();
    std::shared_ptr<Player> OwnPlayer();
    void ShowAvatar(const Player& player);
    void ShowRank(const Player& player);
    void CreatePointBubbles(int count);
    void ShowConnection(bool disconnected);

    ControllerLookup controller_;
    Engine::RoutineHandle statusReset_;
    // The moves and fades of the last turn change, stopped by the next one.
    std::vector<Engine::Tween> turnTweens_;
};

} // namespace Tavo::Ludara
