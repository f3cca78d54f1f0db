#pragma once
// Named scene builders. Loading a scene takes effect at the end of the frame: every view of the
// current scene is destroyed (the persistent ones stay), then the builder fills the scene root.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace Engine {

class Runtime;
class View;

class SceneLoader {
public:
    using Builder = std::function<void(View& sceneRoot)>;

    explicit SceneLoader(Runtime& runtime) : runtime_(runtime) {}

    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const;
    // False (and logged) for an unknown scene. A second request in the same frame wins.
    bool Load(std::string_view name);
    const std::string& activeScene() const { return active_; }
    bool HasPendingLoad() const { return !pending_.empty(); }

    // Raised with the scene's name once it is built.
    Platform::Event<const std::string&> sceneLoaded;

private:
    friend class Runtime;
    void ApplyPending();

    Runtime& runtime_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::string active_;
    std::string pending_;
};

} // namespace Engine
