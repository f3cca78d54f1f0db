/*
 * Sets the private room up for its creator or a guest, then lets each new user list decide whether
 * the start button works, and passes quit and start on to the lobby.
 */
#include "online/rooms/ScreenRoomFriends.h"

#include "app/analytics/AnalyticsManager.h"
#include "app/audio/Audio.h"
#include "app/globals/Globals.h"
#include "net/lobby/TavoSFS.h"

namespace Tavo::Ludara {

void ScreenRoomFriends::Start() {
    // The flag is read once and cleared, or a room entered later as a guest would show the start
    // button too.
    const bool created = Globals::hasClickedPrivateGame;
    Globals::hasClickedPrivateGame = false;
    if (Engine::Button* start = buttonStartGame.Get()) start->view().SetActive(created);
    SetStatus(created ? kOwnerStatus : kGuestStatus);
}

void ScreenRoomFriends::AfterSeating(const std::vector<Wire::User>& users) {
    SetUsable(buttonStartGame, users.size() >= kMinimumPlayers);
}

void ScreenRoomFriends::OnClickQuit() {
    Kelto::Audio::Play("Click");
    AnalyticsManager::Instance().SendDesignEvent("Desistir:ComAmigos");
    if (TavoSFS* lobby = TavoSFS::Current()) lobby->ExitRoomRequest();
}

void ScreenRoomFriends::OnClickStartGame() {
    Kelto::Audio::Play("Click");
    if (TavoSFS* lobby = TavoSFS::Current()) lobby->PlayPrivateRequest();
}

} // namespace Tavo::Ludara
