#pragma once
// The ranked waiting room: the seats filled by matchmaking and the server's countdown in the
// status text. Quitting is closed from 3 seconds before the start, reports the matchmaking time
// at 2, and leaving starts the main menu's 15 s ban on ranked play.

#include "online/rooms/WaitingRoom.h"

namespace Tavo::Ludara {

class ScreenRoom : public WaitingRoom {
public:
    static constexpr const char* kName = "ScreenRoom";
    static constexpr const char* kWaiting = "AGUARDE OS ADVERSÁRIOS";
    static constexpr const char* kStarting = "A PARTIDA ESTÁ COMEÇANDO...";
    static constexpr const char* kStartsIn = "A PARTIDA COMEÇARÁ EM ";

    float timeWaiting = 0;

    void UpdateCountDown(int countdown);
    void OnClickQuit();

protected:
    void Awake() override;
    void Update() override;
    const char* ScreenName() const override { return kName; }
};

} // namespace Tavo::Ludara
