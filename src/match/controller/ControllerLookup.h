#pragma once
// The match controller of the loaded scene, as a panel reaches it: looked up on first use and
// watched from then on, so a panel built before the controller still finds it, and one that
// outlives it reads empty instead of a freed controller.

#include "engine/core/Runtime.h"
#include "engine/core/Weak.h"
#include "match/controller/BaseGameController.h"

namespace Tavo::Ludara {

class ControllerLookup {
public:
    BaseGameController* Get(Engine::Runtime& runtime) {
        if (!controller_) controller_ = runtime.FindObjectOfType<BaseGameController>();
        return controller_.Get();
    }

private:
    Engine::Weak<BaseGameController> controller_;
};

} // namespace Tavo::Ludara
