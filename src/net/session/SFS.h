#pragma once
// The two zone sessions of the game: creates them from the version check's connection settings,
// gives access to them and ends them. The game zone's and the friends zone's handler classes
// are registered with UseHandlers, so that each arrives with its own feature. Main thread only.

#include <functional>
#include <string>

#include "engine/core/Weak.h"
#include "net/session/SFSManager.h"

namespace Tavo {

class SFS {
public:
    static constexpr const char* GameName = "Ludara";

    static inline Engine::Weak<SFSManager> Ludara;
    static inline Engine::Weak<SFSManager> Friends;

    // The handler classes CreateAndConnect makes for the game zone and the friends zone.
    template <typename GameZone, typename FriendsZone>
    static void UseHandlers() {
        makeLudara_ = [](const std::string& ip, int port, int webPort, const std::string& zone) -> SFSManager& {
            return SFSManager::CreateAndConnect<GameZone>("Ludara", ip, port, webPort, zone);
        };
        makeFriends_ = [](const std::string& ip, int port, int webPort, const std::string& zone) -> SFSManager& {
            return SFSManager::CreateAndConnect<FriendsZone>("Friends", ip, port, webPort, zone);
        };
    }

    // Nothing when the game-zone session exists; otherwise shows the waiting overlay and
    // connects both zones to the address of VersionController::versionConfig.
    static void CreateAndConnect();
    // Ends both sessions (game zone first) and forgets them.
    static void Disconnect();
    // Disconnect, then the scene "Login".
    static void DisconnectAndGoToLogin();

private:
    using Maker = std::function<SFSManager&(const std::string&, int, int, const std::string&)>;
    static inline Maker makeLudara_;
    static inline Maker makeFriends_;
};

} // namespace Tavo
