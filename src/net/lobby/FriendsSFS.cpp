#include "net/lobby/FriendsSFS.h"

#include "app/globals/Globals.h"
#include "platform/core/Log.h"

namespace Tavo {

// Only recorded for now: the buddy list publishes it as "inGame" once it is initialised.
void FriendsSFS::SetInGameRequest(bool isInGame) { isInGameTemp = isInGame; }

void FriendsSFS::OnEventResponse(Net::EventType type, const Wire::Object& data) {
    if (type != Net::EventType::Connection) {
        SFSManager::OnEventResponse(type, data);
        return;
    }
    if (!data.GetBool("success").value_or(false)) {
        Platform::Log::Info(Platform::Log::TaggedLine("FriendsSFS.OnEventResponse", "Connection Failed"));
        return;
    }
    // The server admits this zone, like the game zone, only with the session token.
    if (sfs && settings) {
        sfs->Login(Ludara::Globals::playerNickname, "", settings->ZoneName,
                   Wire::Object{{"Token", Ludara::Globals::playerToken}});
    }
}

} // namespace Tavo
