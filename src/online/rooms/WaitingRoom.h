#pragma once
// What both waiting rooms share: the seats, the status text and the quit button, and seating the
// room's user list whenever the lobby reports it (seat k shows user k, the other seats are
// cleared). The ranked and the private room add their own buttons and texts.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "net/wire/Entities.h"
#include "online/rooms/PlayerSlotRoom.h"

namespace Tavo::Ludara {

class WaitingRoom : public Engine::Component {
public:
    std::vector<Engine::Weak<PlayerSlotRoom>> slots;
    Engine::Weak<Engine::Text> textStatus;
    Engine::Weak<Engine::Button> buttonQuit;

    void UpdatePlayerSnippets(const std::vector<Wire::User>& users);

protected:
    void Awake() override;
    // The screen's name in its error lines ("ScreenRoom", "ScreenRoomFriends").
    virtual const char* ScreenName() const = 0;
    // Runs after the seats were filled.
    virtual void AfterSeating(const std::vector<Wire::User>&) {}
    void SetStatus(const std::string& text);
    static void SetUsable(const Engine::Weak<Engine::Button>& button, bool usable);
};

} // namespace Tavo::Ludara
