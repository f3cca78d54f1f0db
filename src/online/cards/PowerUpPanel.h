#pragma once
// The match screen's card tray: the local player's three card counts, each card's button usable
// while the player holds one (the out-of-turn guess also only outside the player's own turn), a
// confirmation, the category choice, and the loading and error states of a card use. The match
// controller writes the counts and closes the loading state when the server answers.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "match/records/CategoryType.h"
#include "match/records/PowerUpType.h"
#include "online/cards/OnlineLink.h"

namespace Tavo::Ludara {

class PowerUpPanel : public Engine::Component {
public:
    static constexpr const char* kTemplateName = "PowerUpPanel";
    static constexpr float TIME_TO_SHOW_POPUP = 0.25f;
    static constexpr float TIME_TO_HIDE_POPUP = 0.25f;
    static constexpr float kErrorSeconds = 4;
    static constexpr float kHiddenY = -670;

    struct Card {
        Engine::Weak<Engine::Text> text;      // the count
        Engine::Weak<Engine::View> image;     // the card's face, with its button
        Engine::Weak<Engine::View> minor;     // the count's badge
    };
    Card powerUpNull, powerUpChoose, powerUpGuess;
    Engine::Weak<Engine::View> popupConfirm;
    Engine::Weak<Engine::Text> textConfirm;
    Engine::Weak<Engine::View> popupChooseCategory;
    Engine::Weak<Engine::View> popupError;
    Engine::Weak<Engine::View> popupLoading;
    Engine::Weak<Engine::View> toolTipRect;
    PowerUpType powerUpType = PowerUpType::None;
    std::string toolTipMessage;

    static std::string QuestionOf(PowerUpType card);
    static std::string HelpOf(PowerUpType card);

    void SetPowerUpNull(int amount);
    void SetPowerUpChoose(int amount);
    void SetPowerUpGuessAnytime(int amount);
    void OnClickPowerUpNull() { OnClickCard(PowerUpType::CancelQuestion); }
    void OnClickPowerUpChoose() { OnClickCard(PowerUpType::ChooseCategory); }
    void OnClickPowerUpGuessAnytime() { OnClickCard(PowerUpType::AnytimeGuess); }
    void OnClickYesPowerUp();
    void OnClickNoPowerUp();
    void ChoosePerson() { Choose(CategoryType::Person); }
    void ChooseThing() { Choose(CategoryType::Thing); }
    void ChoosePlace() { Choose(CategoryType::Place); }
    void ChooseYear() { Choose(CategoryType::Year); }
    void CloseLoading() { HidePopup(popupLoading); }
    void ShowError();
    void OnClickToolTip();

protected:
    void Start() override;

private:
    void OnClickCard(PowerUpType card);
    void Choose(CategoryType category);
    static void SetCount(const Card& card, PowerUpType type, int amount, bool usable);
    static void ShowPopup(const Engine::Weak<Engine::View>& popup);
    static void HidePopup(const Engine::Weak<Engine::View>& popup);

    OnlineLink link_;
};

} // namespace Tavo::Ludara
