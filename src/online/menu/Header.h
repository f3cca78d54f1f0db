#pragma once
// The main menu's header: the player's name, level and its progress, rank, energy balance with
// its bar, avatar, clan entry and the buttons to the profile, friends and settings. It follows
// the balance and the avatar through the Globals events and opens the daily-bonus and news
// popups when the player arrives.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/core/Event.h"

namespace Tavo::Ludara {

class Header : public Engine::Component {
public:
    static constexpr const char* kFriendsPanel = "PanelFriends";
    static constexpr const char* kClanScreen = "ScreenClan";

    Engine::Weak<Engine::Text> textName;
    Engine::Weak<Engine::Text> textLevel;
    Engine::Weak<Engine::Text> textEnergy;
    Engine::Weak<Engine::Image> progressBarLevel;
    Engine::Weak<Engine::Image> progressBarEnergy;
    Engine::Weak<Engine::Image> imageAvatar;
    Engine::Weak<Engine::View> buttonFullscreen;
    // The rank badge: its colour is entry p − 1 of `patents` for rank p, its text the number.
    Engine::Weak<Engine::View> patentImage;
    Engine::Weak<Engine::Text> textPatent;
    std::vector<Engine::Color> patents;
    Engine::Weak<Engine::View> alertFriends;
    Engine::Weak<Engine::View> buttonSeeClan;
    Engine::Weak<Engine::View> buttonMyClan;
    Engine::Weak<Engine::Image> clanPicture;
    Engine::Weak<Engine::Text> textClanTag;

    void UpdateClanButton();
    void OnUpdateCoins();
    void OnUpdatePlayerAvatar(const std::shared_ptr<const Engine::Sprite>& picture);

    void OnClickProfile();
    void OnClickFriends();
    void OnClickSettings();
    void OnClickFullscreen();
    void OnClickLogoTavo();
    void OnClickMyClan();
    void OnClickSeeClan();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine FirstShow();
    void ShowAvatar();
    void ShowPatent();
    void OpenClanScreen();

    Platform::Event<>::SubscriptionId coinsSubscription_{};
    Platform::Event<>::SubscriptionId avatarSubscription_{};
};

} // namespace Tavo::Ludara
