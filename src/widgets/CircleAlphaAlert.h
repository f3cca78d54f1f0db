#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace Tavo::Ludara {

// The turning circle of light and dark segments that dims the screen behind an announcement.
// It keeps turning while enabled; Show and Hide grow and fade it in and out.
class CircleAlphaAlert : public Engine::Component {
public:
    Engine::Color oddColor = Engine::Color::FromBytes(0, 0, 0, 90);
    Engine::Color evenColor = Engine::Color::FromBytes(0, 0, 0, 150);
    // Seconds for one step of 36 degrees.
    float spinSpeed = 0.5f;
    // Seconds for Show and Hide.
    float showSpeed = 0.8f;
    // The scale it is shown at.
    Engine::Vec3 size = Engine::Vec3::One();
    // The circle's segments, coloured alternately by SetColors.
    std::vector<Engine::Weak<Engine::Graphic>> fuses;

    void Show();
    void Hide();
    void SetColors();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ScaleAndFadeTo(Engine::Vec3 scale, float alpha);

    Engine::Tween spin_;
    Engine::Tween scaleTween_;
    Engine::Tween fadeTween_;
};

} // namespace Tavo::Ludara
