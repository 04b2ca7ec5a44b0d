#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace platform {

// Tweens of a transform. Their target is the transform's scene object: they die with it, and
// killTweens on either the object or its transform stops them.

Tween tweenPosition(Transform& transform, Vec3 to, double duration);
Tween tweenPositionX(Transform& transform, float to, double duration);
Tween tweenPositionY(Transform& transform, float to, double duration);
Tween tweenPositionZ(Transform& transform, float to, double duration);
Tween tweenLocalPosition(Transform& transform, Vec3 to, double duration);
Tween tweenLocalPositionX(Transform& transform, float to, double duration);
Tween tweenLocalPositionY(Transform& transform, float to, double duration);
Tween tweenLocalPositionZ(Transform& transform, float to, double duration);
Tween tweenLocalScale(Transform& transform, Vec3 to, double duration);
Tween tweenLocalScale(Transform& transform, float to, double duration);
// Euler degrees, each axis moved straight from its current angle (so 0 to 360 is a full turn).
Tween tweenRotation(Transform& transform, Vec3 eulerTo, double duration);
Tween tweenLocalRotation(Transform& transform, Vec3 eulerTo, double duration);
// World position through `points` in straight segments, starting where the transform stands.
Tween tweenPath(Transform& transform, std::vector<Vec3> points, double duration);

// Kills every tween bound to `target`; returns how many.
int killTweens(const Object& target, bool complete = false);
int killTweens(const Transform& target, bool complete = false);

}  // namespace platform
