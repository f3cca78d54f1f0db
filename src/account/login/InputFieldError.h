#pragma once
// The "InputFieldError" animation of a login form's field: a short sideways shake with a red
// flash of the field's well, so a refused field is noticed even where its error box is small.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Tavo::Ludara {

class InputFieldError : public Engine::Component {
public:
    static constexpr float kShakeDistance = 14;
    static constexpr float kShakeStep = 0.05f;
    static constexpr int kShakeSteps = 6;

    void Play();
    int plays() const { return plays_; }

protected:
    void Awake() override;

private:
    float restX_ = 0;
    Engine::Color restColor_{};
    int plays_ = 0;
};

} // namespace Tavo::Ludara
