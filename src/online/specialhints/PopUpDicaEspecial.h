#pragma once
// The special-hint popup, one sub-popup per kind: the opener loses the turn, wins or loses a card,
// or picks another player who wins a card, loses a random one or has one stolen. For the three
// kinds with a target the opener browses a carousel of the other players and confirms, while the
// others watch the carousel follow the opener's choice; the outcome shows through the win and
// loss sub-popups. Texts with a player's name are drawn as typed.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollRect.h"
#include "match/records/HintType.h"
#include "match/records/Player.h"
#include "match/records/PowerUpType.h"
#include "online/cards/OnlineLink.h"
#include "online/cards/PlayerFigure.h"
#include "widgets/ScrollSnap.h"

namespace Tavo::Ludara {

class PopUpDicaEspecial : public Engine::Component {
public:
    static constexpr const char* kTemplateName = "PopUpDicaEspecial";

    // A sub-popup about one player: the skip-turn one, and the win and loss of a card.
    struct PlayerPopup {
        Engine::Weak<Engine::View> root;
        Engine::Weak<Engine::Text> message;
        PlayerFigure figure;
        Engine::Weak<Engine::Text> name;
        Engine::Weak<Engine::View> card;
        Engine::Weak<Engine::Text> cardName;
    };
    // A sub-popup where the opener picks a target.
    struct ChooserPopup {
        Engine::Weak<Engine::View> root;
        Engine::Weak<Engine::Text> message;
        Engine::Weak<Engine::View> card;
        Engine::Weak<Engine::Text> cardName;
        Engine::Weak<Engine::Text> status;
        Engine::Weak<Engine::Button> confirm;
        Engine::Weak<ScrollSnap> carousel;
        Engine::Weak<Engine::ScrollRect> scroll;
        Engine::Weak<Engine::View> container;
        Engine::Weak<Engine::View> arrowLeft;
        Engine::Weak<Engine::View> arrowRight;
        Engine::Weak<Engine::View> inputGroup;
    };

    std::string avatarPrefab = "AvatarDicaEspecial";
    PlayerPopup popupSkipTurn, popupGivePowerupMe, popupTakePowerupMe;
    ChooserPopup popupGivePowerupAnother, popupTakePowerupAnother, popupStealPowerup;
    Engine::Weak<Engine::View> imageGPMX, imageGPMX2;

    static std::string GetPowerUpName(PowerUpType powerUp);

    void Init2(HintType type, PowerUpType powerUp, int centerPlayerId);
    void ShowPlayerWinPowerUp(PowerUpType powerUp, const Player& player);
    void ShowPlayerLosePowerUp(PowerUpType powerUp, const Player& player);
    void ClicouSelecionarGPA() { ConfirmTarget(popupGivePowerupAnother); }
    void ClicouSelecionarTPA() { ConfirmTarget(popupTakePowerupAnother); }
    void ClicouSelecionarSP() { ConfirmTarget(popupStealPowerup); }
    void ScrollToIndex(int playerId);
    void HideButtons();
    void DisableAllPopups();

protected:
    void Awake() override;

private:
    struct Chooser {
        std::shared_ptr<Player> player;
        bool isLocal = false;
    };
    Chooser CurrentChooser();
    bool IsLocal(const Player& player);
    void ShowChooser(ChooserPopup& popup, const std::string& ownText, const std::string& otherText, int centerPlayerId);
    void FillCarousel(ChooserPopup& popup, const Chooser& chooser);
    void GateCarousel(ChooserPopup& popup, const Chooser& chooser);
    void ShowPlayer(PlayerPopup& popup, const std::string& message, const Player& player);
    void ConfirmTarget(ChooserPopup& popup);
    ChooserPopup* ActiveChooser();

    OnlineLink link_;
};

} // namespace Tavo::Ludara
