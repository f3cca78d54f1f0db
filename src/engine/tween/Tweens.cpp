#include "engine/tween/Tweens.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace Engine::Tweens {
namespace {

TweenManager& Manager() { return Runtime::Current().tweens(); }

Tween Make(View& view, TweenProperty property, TweenManager::Values to, float duration,
           RotateMode mode = RotateMode::Fast) {
    return Manager().Create(view, property, to, duration, mode);
}

} // namespace

Tween LocalMove(View& view, Vec3 to, float d) { return Make(view, TweenProperty::LocalPosition, {to.x, to.y, to.z}, d); }
Tween LocalMoveX(View& view, float to, float d) { return Make(view, TweenProperty::LocalPositionX, {to}, d); }
Tween LocalMoveY(View& view, float to, float d) { return Make(view, TweenProperty::LocalPositionY, {to}, d); }
Tween LocalMoveZ(View& view, float to, float d) { return Make(view, TweenProperty::LocalPositionZ, {to}, d); }
Tween AnchorPos(View& view, Vec2 to, float d) { return Make(view, TweenProperty::AnchoredPosition, {to.x, to.y}, d); }
Tween AnchorPosX(View& view, float to, float d) { return Make(view, TweenProperty::AnchoredPositionX, {to}, d); }
Tween AnchorPosY(View& view, float to, float d) { return Make(view, TweenProperty::AnchoredPositionY, {to}, d); }
Tween Scale(View& view, Vec3 to, float d) { return Make(view, TweenProperty::Scale, {to.x, to.y, to.z}, d); }
Tween Scale(View& view, float uniform, float d) { return Scale(view, Vec3{uniform, uniform, uniform}, d); }
Tween ScaleX(View& view, float to, float d) { return Make(view, TweenProperty::ScaleX, {to}, d); }
Tween ScaleY(View& view, float to, float d) { return Make(view, TweenProperty::ScaleY, {to}, d); }
Tween ScaleZ(View& view, float to, float d) { return Make(view, TweenProperty::ScaleZ, {to}, d); }
Tween LocalRotate(View& view, Vec3 to, float d, RotateMode mode) {
    return Make(view, TweenProperty::LocalRotation, {to.x, to.y, to.z}, d, mode);
}
Tween Rotate(View& view, Vec3 to, float d, RotateMode mode) {
    return Make(view, TweenProperty::WorldRotation, {to.x, to.y, to.z}, d, mode);
}
Tween Color(View& view, Engine::Color to, float d) { return Make(view, TweenProperty::Color, {to.r, to.g, to.b, to.a}, d); }
Tween Fade(View& view, float alpha, float d) { return Make(view, TweenProperty::ColorAlpha, {alpha}, d); }
Tween FadeGroup(View& view, float alpha, float d) { return Make(view, TweenProperty::GroupAlpha, {alpha}, d); }
Tween Size(View& view, Vec2 to, float d) { return Make(view, TweenProperty::Size, {to.x, to.y}, d); }

Tween Float(const Object& target, std::function<float()> getter, std::function<void(float)> setter, float to, float d) {
    return Manager().CreateFloat(target, std::move(getter), std::move(setter), to, d);
}

int Kill(const Object& target, bool complete) { return Manager().Kill(target, complete); }
int Complete(const Object& target) { return Manager().Kill(target, true); }
bool IsTweening(const Object& target) { return Manager().IsTweening(target); }
int CompleteAll() { return Manager().CompleteAll(); }

} // namespace Engine::Tweens
