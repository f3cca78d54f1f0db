#pragma once
// Making tweens on the running engine's tween manager. Each returns the new tween's handle.
// Durations are in seconds; positions and sizes in reference-canvas units; angles in degrees.

#include <functional>

#include "engine/core/AlphaGroup.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Object;
class View;

namespace Tweens {

Tween LocalMove(View& view, Vec3 to, float duration);
Tween LocalMoveX(View& view, float to, float duration);
Tween LocalMoveY(View& view, float to, float duration);
Tween LocalMoveZ(View& view, float to, float duration);
Tween AnchorPos(View& view, Vec2 to, float duration);
Tween AnchorPosX(View& view, float to, float duration);
Tween AnchorPosY(View& view, float to, float duration);
Tween Scale(View& view, Vec3 to, float duration);
Tween Scale(View& view, float uniform, float duration);
Tween ScaleX(View& view, float to, float duration);
Tween ScaleY(View& view, float to, float duration);
Tween ScaleZ(View& view, float to, float duration);
// To absolute Euler angles (or by them, with SetRelative).
Tween LocalRotate(View& view, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween Rotate(View& view, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
// The colour the view's graphic (image or text) is drawn with, or only its alpha.
Tween Color(View& view, Engine::Color to, float duration);
Tween Fade(View& view, float alpha, float duration);
// The alpha of the view's alpha group (one is added when the view has none).
Tween FadeGroup(View& view, float alpha, float duration);
Tween Size(View& view, Vec2 to, float duration);
// Any float through a getter and a setter (fill amounts, scroll positions, …).
Tween Float(const Object& target, std::function<float()> getter, std::function<void(float)> setter,
            float to, float duration);

int Kill(const Object& target, bool complete = false);
int Complete(const Object& target);
bool IsTweening(const Object& target);
int CompleteAll();

} // namespace Tweens
} // namespace Engine
