/*
 * Shakes and flashes a field on request, working from the position and colour noted in Awake,
 * which must therefore run before Play.
 */
#include "account/login/InputFieldError.h"

#include "engine/core/View.h"
#include "engine/tween/Tweens.h"

namespace Tavo::Ludara {
namespace {

constexpr Engine::Color kFlash = Engine::Color::FromBytes(200, 40, 40);

} // namespace

void InputFieldError::Awake() {
    restX_ = view().anchoredPosition.x;
    restColor_ = view().color;
}

void InputFieldError::Play() {
    ++plays_;
    Engine::View& field = view();
    Engine::Tweens::Kill(field, false);
    // Restarting from the noted rest position keeps repeated plays from drifting sideways.
    field.anchoredPosition.x = restX_;
    field.color = kFlash;
    // The fade and the shake both last 6 × 0.05 = 0.3.
    Engine::Tweens::Color(field, restColor_, kShakeStep * kShakeSteps);
    Engine::Tweens::AnchorPosX(field, restX_ + kShakeDistance, kShakeStep)
        .SetLoops(kShakeSteps, Engine::LoopType::Yoyo)
        .OnComplete([this] { view().anchoredPosition.x = restX_; });
}

} // namespace Tavo::Ludara
