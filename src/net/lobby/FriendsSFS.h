#pragma once
// The friends zone's handler: logs into the zone with the player's token and keeps whether the
// player is in a room of the game zone (isInGameTemp), which the lobby reports. The buddy list
// itself, and publishing that flag as its buddy variable "inGame", come with the buddy list.

#include "net/session/SFSManager.h"

namespace Tavo {

class FriendsSFS : public SFSManager {
public:
    bool isInGameTemp = false;

    void SetInGameRequest(bool isInGame);

    void OnEventResponse(Net::EventType type, const Wire::Object& data) override;
};

} // namespace Tavo
