#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Tavo::Ludara {

// A decoration that spins about its vertical axis at 100 degrees a second of game time.
class Rotate : public Engine::Component {
public:
    static constexpr float kDegreesPerSecond = 100;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vec3 rotation_;
};

} // namespace Tavo::Ludara
