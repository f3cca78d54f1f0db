#pragma once
// The one place the game changes scenes: time runs at normal speed in every new scene, and the
// names of the scenes changed to are kept in order (the history is for whoever inspects a run).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Tavo {

class SceneManager : public Engine::Component {
public:
    static constexpr std::string_view kManagerName = "ManagerScene";

    // The manager of the running engine, made on first use on a view that survives scene changes.
    static SceneManager& instance();

    // Loads sceneName in place of the current scene at the end of the frame. Every caller adds
    // to the history except the return to the login scene after a disconnection.
    void ChangeScene(std::string_view sceneName, bool addOnHistoric);

    std::vector<std::string> scenesHistoric;
};

} // namespace Tavo
