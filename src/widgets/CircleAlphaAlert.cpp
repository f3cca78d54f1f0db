#include "widgets/CircleAlphaAlert.h"

#include "engine/core/View.h"
#include "engine/tween/Tweens.h"

namespace Tavo::Ludara {

namespace {
constexpr float kStepDegrees = 36;
}

void CircleAlphaAlert::Awake() {
    view().localScale = Engine::Vec3{};
    view().AddAlphaGroup();
}

void CircleAlphaAlert::OnEnable() {
    // Every repetition starts again from 0 degrees; with segments a divisor of the step wide the
    // restart is invisible and the circle seems to turn for ever.
    spin_.Kill();
    view().localEulerAngles = Engine::Vec3{};
    spin_ = Engine::Tweens::LocalRotate(view(), {0, 0, kStepDegrees}, spinSpeed)
                .SetEase(Engine::Ease::Linear)
                .SetLoops(-1, Engine::LoopType::Restart)
                .SetLink(*this);
}

void CircleAlphaAlert::Show() { ScaleAndFadeTo(size, 1); }

void CircleAlphaAlert::Hide() { ScaleAndFadeTo(Engine::Vec3{}, 0); }

void CircleAlphaAlert::ScaleAndFadeTo(Engine::Vec3 scale, float alpha) {
    // A Show during a Hide (or the reverse) takes over from where the other one got to.
    scaleTween_.Kill();
    fadeTween_.Kill();
    // Linked to the circle, not to the caller: the caller may go before the tween ends.
    scaleTween_ = Engine::Tweens::Scale(view(), scale, showSpeed).SetLink(*this);
    fadeTween_ = Engine::Tweens::FadeGroup(view(), alpha, showSpeed).SetLink(*this);
}

void CircleAlphaAlert::SetColors() {
    for (std::size_t i = 0; i < fuses.size(); ++i) {
        if (Engine::Graphic* fuse = fuses[i].Get()) fuse->view().color = i % 2 == 1 ? oddColor : evenColor;
    }
}

} // namespace Tavo::Ludara
