/*
 * Fills the main menu's header from the player data in Globals and answers its buttons. On start
 * it shows the stored values once and subscribes to the coin and avatar events, which keep those
 * two parts current until the header is destroyed. Pictures not yet at hand are requested from the
 * server and put in place by callbacks holding weak references, so a header that has gone is
 * skipped. Clan changes raise no event here; whoever changes the clan calls UpdateClanButton.
 */
#include "online/menu/Header.h"

#include <algorithm>
#include <cstdio>

#include "app/analytics/LudaraAnalyticsManager.h"
#include "app/audio/Audio.h"
#include "app/globals/Globals.h"
#include "app/settings/ClientSettings.h"
#include "engine/core/Runtime.h"
#include "engine/core/View.h"
#include "engine/render/Application.h"
#include "engine/render/Screen.h"
#include "net/webapi/ServerManager.h"
#include "online/menu/PopupsToCome.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {
namespace {

void SetActive(const Engine::Weak<Engine::View>& view, bool active) {
    if (Engine::View* target = view.Get()) target->SetActive(active);
}

// The shield's picture name: "Clan" + the number as at least two digits + ".png".
std::string ClanPictureName(int shield) {
    char name[32];
    // Shield 7 gives "Clan07.png" and 123 gives "Clan123.png". Even the longest int fits the 32
    // characters.
    std::snprintf(name, sizeof name, "Clan%02d.png", shield);
    return name;
}

// The engine's images hold pictures as changeable, yet never change them.
std::shared_ptr<Engine::Sprite> Shown(const std::shared_ptr<const Engine::Sprite>& picture) {
    return std::const_pointer_cast<Engine::Sprite>(picture);
}

} // namespace

void Header::Start() { StartRoutine(FirstShow()); }

Engine::Routine Header::FirstShow() {
    if (Engine::Image* bar = progressBarLevel.Get()) bar->fillAmount = Globals::GetNextLevelPercentage(Globals::playerPoints);
    if (Engine::Text* name = textName.Get()) name->text = Globals::playerNickname;
    ShowAvatar();
    if (Engine::Text* level = textLevel.Get()) level->text = std::to_string(Globals::playerLevel.IdNivel);
    // Both handlers capture this, so the ids are kept for OnDestroy to unsubscribe with.
    coinsSubscription_ = Globals::onCoinsUpdate.Subscribe([this] { OnUpdateCoins(); });
    avatarSubscription_ = Globals::onPlayerAvatarUpdate.Subscribe(
        [this](const PlayerPicture& picture) { OnUpdatePlayerAvatar(picture); });
    SetActive(buttonFullscreen, false);
    // The flag is cleared whether or not the popup could be opened, so the bonus is offered once
    // and not again when the header is next built.
    if (Globals::gameDailyBonus) {
        OpenPopupIfBuilt("PopupDailyBonus");
        Globals::gameDailyBonus = false;
    }
    if (Globals::gameNews) OpenPopupIfBuilt("PopupNews");
    ShowPatent();
    UpdateClanButton();
    // The event reports only later changes, so the present balance has to be drawn once by hand.
    OnUpdateCoins();
    // The buddy list's invitation count and its update event join here with the friends zone.
    co_return;
}

// Without this, the next coin or avatar event would call into a destroyed header.
void Header::OnDestroy() {
    Globals::onCoinsUpdate.Unsubscribe(coinsSubscription_);
    Globals::onPlayerAvatarUpdate.Unsubscribe(avatarSubscription_);
}

void Header::ShowAvatar() {
    // A picture already stored is shown at once and no request is made.
    if (const PlayerPicture& stored = Globals::playerAvatarSprite()) {
        OnUpdatePlayerAvatar(stored);
        return;
    }
    Engine::Weak<Header> self = this;
    ServerManager::instance().GetAvatarSprite(Globals::playerAvatarUrl, [self](std::shared_ptr<Engine::Sprite> picture) {
        // A failed download leaves the present picture on the header and stores nothing.
        if (picture == nullptr) return;
        if (Header* header = self.Get()) header->OnUpdatePlayerAvatar(picture);
        // Stored even if the header has gone in the meantime, so that the next one finds the
        // picture without asking the server again.
        Globals::SetPlayerAvatarSprite(picture);
    });
}

void Header::OnUpdatePlayerAvatar(const std::shared_ptr<const Engine::Sprite>& picture) {
    if (Engine::Image* avatar = imageAvatar.Get()) {
        avatar->sprite = Shown(picture);
        avatar->preserveAspect = true;
    }
}

void Header::ShowPatent() {
    // Must come before the clamp, whose upper bound would otherwise be 0, below its lower bound of
    // 1, which std::clamp does not allow.
    if (patents.empty()) return;
    // With five colours, rank 3 takes entry 2, rank 0 is raised to 1 and takes entry 0, and rank 9
    // is lowered to 5 and takes entry 4. The number on the badge is not limited and would still
    // read 9.
    const std::size_t entry = static_cast<std::size_t>(std::clamp(Globals::playerPatent, 1, static_cast<int>(patents.size())) - 1);
    if (Engine::View* badge = patentImage.Get()) badge->color = patents[entry];
    if (Engine::Text* number = textPatent.Get()) number->text = std::to_string(Globals::playerPatent);
}

void Header::UpdateClanButton() {
    const Cla& clan = Globals::playerClan;
    // An Id of -1 stands for no clan. Exactly one of the two clan buttons is active at a time.
    const bool hasClan = clan.Id != -1;
    SetActive(buttonMyClan, hasClan);
    SetActive(buttonSeeClan, !hasClan);
    if (!hasClan) return;
    // The callback holds the image weakly and not the header, as the shield may arrive after the
    // menu has closed.
    Engine::Weak<Engine::Image> picture = clanPicture;
    ServerManager::instance().GetAvatarSprite(ClanPictureName(clan.IdEscudo), [picture](std::shared_ptr<Engine::Sprite> shield) {
        if (Engine::Image* image = picture.Get(); image != nullptr && shield != nullptr) {
            image->sprite = std::move(shield);
            image->preserveAspect = true;
        }
    });
    // The tag changes at once, while the old shield stays visible until the new one arrives, or
    // for good if the download fails.
    if (Engine::Text* tag = textClanTag.Get()) tag->text = clan.Tag;
}

void Header::OnUpdateCoins() {
    const double coins = Globals::playerCoins().ToDouble();
    if (Engine::Image* bar = progressBarEnergy.Get()) {
        // 50 coins out of a maximum of 200 fill a quarter of the bar. The ends are limited to 0
        // and 1, and a maximum of 0 or less gives an empty bar instead of a division by zero.
        bar->fillAmount = Globals::gameMaxCoins > 0 ? static_cast<float>(std::clamp(coins / Globals::gameMaxCoins, 0.0, 1.0)) : 0;
    }
    if (Engine::Text* energy = textEnergy.Get()) {
        // The fraction is cut off, so 12.9 reads "12", and a negative balance reads "0".
        energy->text = coins < 0 ? "0" : std::to_string(static_cast<long long>(coins));
    }
}

void Header::OnClickProfile() {
    Kelto::Audio::Play("Click");
    // The own profile popup comes with the profile screens; until then the entry only says so.
    Platform::Log::Info("[MainMenu] the profile popup for " + std::to_string(Globals::playerIdRavaVizar) + " is not built yet");
}

void Header::OnClickFriends() {
    Kelto::Audio::Play("Click");
    Engine::Runtime& runtime = view().runtime();
    Engine::View* canvas = runtime.FindWithTag("CanvasMain");
    if (canvas == nullptr) return;
    // Leaving here also keeps the friends alert lit, since it is switched off only after the panel
    // has been asked for.
    if (!TemplateIsBuilt(kFriendsPanel)) return;
    if (Engine::View* panel = runtime.templates().Create(kFriendsPanel, canvas)) panel->SetAsLastSibling();
    SetActive(alertFriends, false);
}

void Header::OnClickSettings() {
    Kelto::Audio::Play("Click");
    OpenPopupIfBuilt("PopupSettings");
}

void Header::OnClickFullscreen() {
    Kelto::Audio::Play("Click");
    Engine::Screen::SetFullScreen(!Engine::Screen::fullScreen());
}

void Header::OnClickLogoTavo() {
    Kelto::Audio::Play("Click");
    LudaraAnalyticsManager::ClickMaisJogos(1);
    Engine::Application::OpenUrl(ClientSettings::Current().makerWebSite);
}

void Header::OnClickMyClan() { OpenClanScreen(); }
void Header::OnClickSeeClan() { OpenClanScreen(); }

// One clan screen at a time, next to the header, which then moves last to stay on top.
void Header::OpenClanScreen() {
    Engine::Runtime& runtime = view().runtime();
    // The search by name is what prevents a second screen: both clan buttons lead here, and a
    // repeated click finds the first screen and stops.
    if (runtime.Find(kClanScreen) != nullptr) return;
    if (!TemplateIsBuilt(kClanScreen)) return;
    runtime.templates().Create(kClanScreen, view().parent());
    view().SetAsLastSibling();
}

} // namespace Tavo::Ludara
