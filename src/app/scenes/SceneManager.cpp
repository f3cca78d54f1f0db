#include "app/scenes/SceneManager.h"

#include "app/scenes/PersistentManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"

namespace Tavo {

SceneManager& SceneManager::instance() { return PersistentManager<SceneManager>(kManagerName); }

void SceneManager::ChangeScene(std::string_view sceneName, bool addOnHistoric) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    runtime.SetTimeScale(1);
    // An unknown scene is logged by the loader and changes nothing, the history included.
    if (!runtime.scenes().Load(sceneName)) return;
    if (addOnHistoric) scenesHistoric.emplace_back(sceneName);
}

} // namespace Tavo
