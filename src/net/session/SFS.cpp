#include "net/session/SFS.h"

#include "app/scenes/SceneManager.h"
#include "app/version/VersionController.h"
#include "app/waiting/WaitingOverlay.h"
#include "platform/core/Log.h"

namespace Tavo {

void SFS::CreateAndConnect() {
    if (Ludara) return;
    if (!makeLudara_ || !makeFriends_) {
        Platform::Log::Error(Platform::Log::TaggedLine("SFS.CreateAndConnect", "no zone handlers are registered"));
        return;
    }
    const std::optional<Tavo::Ludara::Version>& loaded = Tavo::Ludara::VersionController::versionConfig;
    if (!loaded) {
        Platform::Log::Error(
            Platform::Log::TaggedLine("SFS.CreateAndConnect", "no connection settings: the version check has not run"));
        return;
    }
    Tavo::Ludara::WaitingOverlay::Shared().ShowWaitingAnim("");
    const Tavo::Ludara::Version& version = *loaded;
    Ludara = &makeLudara_(version.serverIp, version.serverPort, version.serverPortWebGl, version.zoneName);
    Friends = &makeFriends_(version.serverIp, version.serverPort, version.serverPortWebGl, version.zoneNameFriends);
}

void SFS::Disconnect() {
    if (SFSManager* game = Ludara.Get()) game->Disconnect();
    if (SFSManager* friends = Friends.Get()) friends->Disconnect();
    Ludara = nullptr;
    Friends = nullptr;
}

void SFS::DisconnectAndGoToLogin() {
    Disconnect();
    SceneManager::instance().ChangeScene("Login", false);
}

} // namespace Tavo
