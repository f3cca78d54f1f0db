#include "widgets/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/View.h"

namespace Tavo::Ludara {

void Rotate::Start() { rotation_ = view().localEulerAngles; }

void Rotate::Update() {
    rotation_.y += Engine::Time::deltaTime() * kDegreesPerSecond;
    view().localEulerAngles = rotation_;
}

} // namespace Tavo::Ludara
