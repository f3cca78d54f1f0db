#include "engine/core/SceneLoader.h"

#include <exception>

#include "engine/core/Runtime.h"
#include "platform/core/Log.h"

namespace Engine {

void SceneLoader::Register(std::string name, Builder builder) {
    builders_.insert_or_assign(std::move(name), std::move(builder));
}

bool SceneLoader::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

bool SceneLoader::Load(std::string_view name) {
    if (!Has(name)) {
        Platform::Log::Error(Platform::Log::TaggedLine("SceneLoader.Load", "no scene named \"" + std::string(name) + "\""));
        return false;
    }
    pending_ = std::string(name);
    return true;
}

void SceneLoader::ApplyPending() {
    if (pending_.empty()) return;
    const std::string name = std::move(pending_);
    pending_.clear();
    View& root = runtime_.sceneRoot();
    runtime_.DestroyNow(root);
    active_ = name;
    runtime_.BeginBuild();
    try {
        builders_.find(name)->second(root);
    } catch (const std::exception& error) {
        Platform::Log::ThrownError("SceneLoader", "building scene \"" + name + "\": " + error.what());
    }
    runtime_.EndBuild();
    sceneLoaded.Invoke(active_);
}

} // namespace Engine
