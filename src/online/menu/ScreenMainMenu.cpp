/*
 * Runs the home screen: Awake fills in the prices, settles a match cost left over from an earlier
 * press and starts the countdowns that apply. A play button takes the cost, sets the refund flag
 * and only then asks the lobby for a match, so a request that leads nowhere is made good the next
 * time the screen is created. The tournament phase, the flag and the ban time live outside the
 * screen and outlast it, while the two countdown routines only refresh what is shown and move that
 * state on.
 */
#include "online/menu/ScreenMainMenu.h"

#include <chrono>
#include <cstdio>

#include "app/analytics/AnalyticsManager.h"
#include "app/analytics/LudaraAnalyticsManager.h"
#include "app/audio/Audio.h"
#include "app/globals/Globals.h"
#include "app/mainmenu/MainMenuController.h"
#include "app/settings/ClientSettings.h"
#include "engine/core/Time.h"
#include "engine/core/View.h"
#include "engine/render/Application.h"
#include "engine/tween/Tweens.h"
#include "net/lobby/TavoSFS.h"
#include "online/menu/ClanInvitation.h"
#include "online/menu/PopupsToCome.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {
namespace {

using Fase = Torneio::TorneioFase;

std::int64_t SecondsBetween(const std::optional<Platform::Json::DateTime>& from,
                            const std::optional<Platform::Json::DateTime>& to) {
    // A missing date counts as no time left, so the countdown moves a phase without its date on at
    // the first pass.
    if (!from || !to) return 0;
    return std::chrono::duration_cast<std::chrono::seconds>(*to - *from).count();
}

// The game zone's lobby; without it the request is only logged (the refund gives the cost back).
TavoSFS* Lobby() {
    TavoSFS* lobby = TavoSFS::Current();
    if (lobby == nullptr) Platform::Log::Error(Platform::Log::TaggedLine("ScreenMainMenu", "no game-zone lobby session"));
    return lobby;
}

std::string TwoDigits(std::int64_t value) {
    // A 64-bit number needs at most 20 characters and the terminator, so 24 are enough. Values
    // above 99 keep all their digits.
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

} // namespace

// On creation rather than at Start: a play button pressed in the frame the screen appears takes
// its cost after this point, and must not be refunded by the screen's own first Start.
void ScreenMainMenu::Awake() {
    std::optional<Torneio>& tournament = Globals::gameTournament;
    if (tournament) Platform::Log::Info("Globals.gameTournament: " + tournament->ToString());
    const std::string price = std::to_string(Globals::gameQuickplayCost);
    if (Engine::Text* text = textPlayPrice.Get()) text->text = price;
    if (Engine::Text* text = textPlayFriendsPrice.Get()) text->text = price;
    if (tournament) {
        // Must be set before the routine starts, which measures elapsed time from it.
        startTime_ = Engine::Time::unscaledTime();
        StartRoutine(TournamentCountdown());
    } else if (Engine::View* tab = tournamentTab.Get()) {
        tab->SetActive(false);
    }
    // A flag still set here means a cost was taken and not settled. Clearing it along with the
    // refund keeps the next screen from paying again: with a cost of 2, a balance of 10 drops to 8
    // on the press and returns to 10 here once.
    if (Globals::hasTakenCoinsFalsely) {
        Globals::hasTakenCoinsFalsely = false;
        Globals::SetPlayerCoins(Globals::playerCoins() + Platform::Json::Decimal(Globals::gameQuickplayCost));
    }
    const float banTimer = MainMenuController::banTimer;
    // A banTimer of 0 means no ban. With a ban set at 100 and the time now 104, 11 seconds remain
    // and the countdown resumes from 11.
    if (banTimer > 0 && kBanSeconds - (Engine::Time::time() - banTimer) > 0) StartRoutine(BanCountdown());
    if (Globals::playerClanPendent && Globals::playerClanPendent->IdStatus == 1) ClanInvitation::Ask(*Globals::playerClanPendent);
}

void ScreenMainMenu::TakeMatchCost() {
    Globals::SetPlayerCoins(Globals::playerCoins() - Platform::Json::Decimal(Globals::gameQuickplayCost));
    Globals::hasTakenCoinsFalsely = true;
}

void ScreenMainMenu::OnClickPlay() {
    Kelto::Audio::Play("Click");
    TakeMatchCost();
    AnalyticsManager::Instance().SendDesignEvent("Modo:Ranqueado");
    if (TavoSFS* lobby = Lobby()) lobby->PlayRankedRequest();
}

void ScreenMainMenu::OnClickPlayFriends() {
    Kelto::Audio::Play("Click");
    TakeMatchCost();
    AnalyticsManager::Instance().SendDesignEvent("Modo:ComAmigos");
    // Set before the request goes out, so it already holds when an answer is handled.
    Globals::hasClickedPrivateGame = true;
    if (TavoSFS* lobby = Lobby()) lobby->CreatePrivateRequest();
}

void ScreenMainMenu::OnClickRanking() {
    Kelto::Audio::Play("Click");
    OpenPopupIfBuilt("PopupRanking");
}

void ScreenMainMenu::OnClickTournament() { OpenPopupIfBuilt("PopupTournament"); }

void ScreenMainMenu::OnClickMoreGames() {
    Kelto::Audio::Play("Click");
    LudaraAnalyticsManager::ClickMaisJogos(0);
    Engine::Application::OpenUrl(ClientSettings::Current().makerWebSite);
}

std::string ScreenMainMenu::FormatRemaining(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // For 93784 seconds this gives 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds.
    const std::int64_t days = seconds / 86400;
    std::string text = days != 0 ? TwoDigits(days) + " DIAS " : "";
    text += TwoDigits(seconds / 3600 % 24) + " HORAS ";
    text += TwoDigits(seconds / 60 % 60) + " MIN ";
    return text + TwoDigits(seconds % 60) + " SEG";
}

std::string ScreenMainMenu::InvitationText(const std::string& clanName) {
    return "Você foi convidado para participar do clã " + clanName + ". Aceitar convite?";
}

// Reads Globals::gameTournament each second, so a phase moved on here or elsewhere shows at once.
Engine::Routine ScreenMainMenu::TournamentCountdown() {
    while (Globals::gameTournament) {
        // Taken anew on each pass, because the global may be replaced or emptied while the routine
        // waits.
        Torneio& tournament = *Globals::gameTournament;
        const std::int64_t elapsed = static_cast<std::int64_t>(Engine::Time::unscaledTime() - startTime_);
        std::string text;
        bool shown = true;
        if (tournament.Fase == Fase::Pre || tournament.Fase == Fase::EmAndamento) {
            const bool before = tournament.Fase == Fase::Pre;
            // Counts from the login time plus the engine time since, not from the device's clock.
            // A start 600 seconds after login, seen 45 seconds after the screen appeared, leaves
            // 555.
            const std::int64_t remaining =
                SecondsBetween(tournament.HoraLogin, before ? tournament.DataInicio : tournament.DataFim) - elapsed;
            text = (before ? kBeforeStart : kBeforeEnd) + FormatRemaining(remaining);
            // The text of this pass still shows zero; the new phase is shown a second later.
            if (remaining <= 0) tournament.Fase = before ? Fase::EmAndamento : Fase::Encerrado;
        } else if (tournament.Fase == Fase::Encerrado) {
            text = kEnded;
        } else {
            shown = false;
        }
        if (Engine::Text* label = textTournament.Get(); label != nullptr && shown) label->text = text;
        if (Engine::View* tab = tournamentTab.Get()) tab->SetActive(shown);
        co_await Engine::WaitForSeconds(1);
    }
}

Engine::Routine ScreenMainMenu::BanCountdown() {
    int left = static_cast<int>(kBanSeconds) - static_cast<int>(Engine::Time::time() - MainMenuController::banTimer);
    SetBanPanel(true);
    while (left > 0) {
        if (Engine::Text* text = banText.Get()) text->text = "Você desistiu. Aguarde " + std::to_string(left) + "s";
        co_await Engine::WaitForSeconds(1);
        --left;
    }
    SetBanPanel(false);
    // Back to 0, so the next Awake starts no countdown.
    MainMenuController::banTimer = 0;
}

void ScreenMainMenu::SetBanPanel(bool shown) {
    if (Engine::View* panel = banPanel.Get()) {
        Engine::Tweens::AnchorPosY(*panel, static_cast<float>(shown ? banPanelPosYShow : banPanelPosYHide),
                                   kBanPanelMoveSeconds);
    }
    // Only the ranked button is locked; playing with friends stays possible during the ban.
    if (Engine::Button* button = btJogarRank.Get()) button->interactable = !shown;
}

} // namespace Tavo::Ludara
