/*
 * Maps each countdown the lobby sends to a status text and the quit button's state, while Update
 * adds up frame times into the waiting time that analytics receives.
 */
#include "online/rooms/ScreenRoom.h"

#include <string>

#include "app/analytics/AnalyticsManager.h"
#include "app/analytics/LudaraAnalyticsManager.h"
#include "app/audio/Audio.h"
#include "app/mainmenu/MainMenuController.h"
#include "engine/core/Time.h"
#include "net/lobby/TavoSFS.h"

namespace Tavo::Ludara {

void ScreenRoom::Awake() {
    // The base class subscribes to the user list here, so without this call the seats would never
    // be filled.
    WaitingRoom::Awake();
    SetStatus(kWaiting);
    if (TavoSFS* lobby = TavoSFS::Current()) {
        lobby->OnCountdownUpdate.Subscribe(Watch(), [this](int countdown) { UpdateCountDown(countdown); });
    }
}

void ScreenRoom::Update() { timeWaiting += Engine::Time::deltaTime(); }

// A negative value means no start is pending. For example, 4 still allows quitting, 3 down to 0
// lock it, and -1 unlocks it again with the waiting text.
void ScreenRoom::UpdateCountDown(int countdown) {
    if (countdown == 0) {
        SetStatus(kStarting);
    } else if (countdown < 0) {
        SetStatus(kWaiting);
    } else {
        SetStatus(kStartsIn + std::to_string(countdown));
    }
    // The last seconds belong to the match: leaving then would empty a seat already dealt.
    SetUsable(buttonQuit, countdown < 0 || countdown > 3);
    if (countdown == 2) LudaraAnalyticsManager::MatchmakingTime(static_cast<int>(timeWaiting));
}

void ScreenRoom::OnClickQuit() {
    Kelto::Audio::Play("Click");
    AnalyticsManager::Instance().SendDesignEvent("Desistir:Ranqueado");
    MainMenuController::banTimer = static_cast<float>(Engine::Time::time());
    if (TavoSFS* lobby = TavoSFS::Current()) lobby->ExitRoomRequest();
}

} // namespace Tavo::Ludara
