#include "engine/core/TemplateRegistry.h"

#include <exception>

#include "engine/core/Runtime.h"
#include "platform/core/Log.h"

namespace Engine {

void TemplateRegistry::Register(std::string name, Builder builder) {
    builders_.insert_or_assign(std::move(name), std::move(builder));
}

bool TemplateRegistry::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

View* TemplateRegistry::Create(std::string_view name, View* parent) {
    const auto it = builders_.find(name);
    if (it == builders_.end()) {
        Platform::Log::Error(Platform::Log::TaggedLine("Templates.Create", "no template named \"" + std::string(name) + "\""));
        return nullptr;
    }
    View& root = runtime_.CreateView(std::string(name), parent);
    runtime_.BeginBuild();
    bool built = true;
    try {
        it->second(root);
    } catch (const std::exception& error) {
        Platform::Log::ThrownError("Templates", "building \"" + std::string(name) + "\": " + error.what());
        built = false;
    }
    if (!built) {
        // Nothing of a half-built template may wake up.
        root.SetActive(false);
        runtime_.Destroy(root);
    }
    runtime_.EndBuild();
    return built ? &root : nullptr;
}

} // namespace Engine
