#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Runtime.h"
#include "platform/core/Log.h"

namespace Engine {

Runtime& Component::runtime() const { return view_->runtime(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    runtime().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && view_->activeInHierarchy(); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Log lines name the class alone, without its namespaces.
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!view_->activeInHierarchy() || IsDestroying()) {
        Platform::Log::ThrownError(TypeName(), "routine not started: the view \"" + view_->name + "\" is not active");
        return {};
    }
    return runtime().routines().Start(std::move(routine), *this);
}

void Component::StopRoutine(RoutineHandle handle) { runtime().routines().Stop(handle); }

void Component::StopAllRoutines() { runtime().routines().StopAllOf(*this); }

} // namespace Engine
