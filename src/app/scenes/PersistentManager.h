#pragma once
// The process-wide managers (scenes, popups, the web API client, analytics, ...): the one in the
// running engine, made on first use on a view of its own that survives every scene change.

#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/core/View.h"

namespace Tavo {

template <class Manager>
Manager& PersistentManager(std::string_view viewName) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    if (auto* manager = runtime.FindObjectOfType<Manager>()) return *manager;
    Engine::View& view = runtime.CreateView(std::string(viewName));
    runtime.DontDestroyOnLoad(view);
    return view.AddComponent<Manager>();
}

} // namespace Tavo
