#pragma once
// The private waiting room: its creator (who came from the main menu's play-with-friends button)
// sees the start button, usable from 3 players, and kick buttons on the other seats; everyone
// else waits for the owner to start.

#include "online/rooms/WaitingRoom.h"

namespace Tavo::Ludara {

class ScreenRoomFriends : public WaitingRoom {
public:
    static constexpr const char* kName = "ScreenRoomFriends";
    static constexpr const char* kOwnerStatus = "Convide amigos e comece a partida";
    static constexpr const char* kGuestStatus = "Espere o dono da sala começar a partida";
    static constexpr std::size_t kMinimumPlayers = 3;

    Engine::Weak<Engine::Button> buttonStartGame;

    void OnClickQuit();
    void OnClickStartGame();

protected:
    void Start() override;
    const char* ScreenName() const override { return kName; }
    void AfterSeating(const std::vector<Wire::User>& users) override;
};

} // namespace Tavo::Ludara
