#pragma once
// Easing curves: progress in [0, 1] to eased progress (1 at the end; elastic and back curves
// overshoot in between). A tween that sets none uses OutQuad.

namespace Engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Back curves: how far they overshoot. Elastic curves: the amplitude (below 1 counts as 1).
inline constexpr float kDefaultOvershoot = 1.70158f;
// Elastic curves: the period as a fraction of the duration; 0 picks the curve's usual period.
inline constexpr float kDefaultPeriod = 0;

float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
               float period = kDefaultPeriod);

} // namespace Engine
