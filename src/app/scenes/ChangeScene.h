#pragma once
// A button's action that changes to the scene named on it, after the click sound.

#include <string>

#include "engine/core/Component.h"

namespace Tavo {

class ChangeScene : public Engine::Component {
public:
    std::string sceneName;

    void OnClickBt();

protected:
    // Wires itself to the button on its view, if there is one.
    void Awake() override;
};

} // namespace Tavo
