/*
 * Builds the tracks that move a transform and starts them on the current TweenRunner. Most tweens
 * pair a getter and a setter of Transform and pass them to whole() or axis(), while a path has its
 * own track; all of them go through startOn(), which binds them to the scene object. The
 * killTweens functions rely on that same binding to find them again.
 */
#include "platform/tween/TransformTweens.h"

#include <memory>

#include "platform/core/SceneObject.h"
#include "platform/tween/PathTrack.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/TweenTrack.h"

namespace platform {

namespace {

using Vec3Getter = Vec3 (Transform::*)() const;
using Vec3Setter = void (Transform::*)(Vec3);

// The tracks keep a raw Transform pointer. Binding to the scene object is what stops the runner
// from calling them once that object is destroyed, so a track started without this target could
// touch a dead transform.
Tween startOn(Transform& transform, std::unique_ptr<TweenTrack> track, double duration) {
  return TweenRunner::current().start(&transform.sceneObject(), std::move(track), duration);
}

// The getter runs when the tween begins, not here, so a move made during the delay shifts the
// start. From (0, 0, 0) to (10, 0, 0), an eased progress of 0.75 writes (7.5, 0, 0).
Tween whole(Transform& transform, Vec3Getter get, Vec3Setter set, Vec3 to, double duration) {
  Transform* t = &transform;
  return startOn(transform,
                 makeValueTrack<Vec3>([t, get] { return (t->*get)(); }, [t, set](Vec3 v) { (t->*set)(v); }, to),
                 duration);
}

// One axis moves; the others keep whatever they hold at each step.
Tween axis(Transform& transform, Vec3Getter get, Vec3Setter set, float Vec3::*component, float to, double duration) {
  // The lambdas outlive this call, so they hold a pointer; capturing the reference by value would
  // copy the transform.
  Transform* t = &transform;
  return startOn(transform,
                 makeValueTrack<float>([t, get, component] { return (t->*get)().*component; },
                                       [t, get, set, component](float v) {
                                         // Read afresh at each step so that tweens of different
                                         // axes can run together: a Y tween writes back the x that
                                         // an X tween has just set, not the x from its own start.
                                         Vec3 current = (t->*get)();
                                         current.*component = v;
                                         (t->*set)(current);
                                       },
                                       to),
                 duration);
}

}  // namespace

Tween tweenPosition(Transform& transform, Vec3 to, double duration) {
  return whole(transform, &Transform::position, &Transform::setPosition, to, duration);
}
Tween tweenPositionX(Transform& transform, float to, double duration) {
  return axis(transform, &Transform::position, &Transform::setPosition, &Vec3::x, to, duration);
}
Tween tweenPositionY(Transform& transform, float to, double duration) {
  return axis(transform, &Transform::position, &Transform::setPosition, &Vec3::y, to, duration);
}
Tween tweenPositionZ(Transform& transform, float to, double duration) {
  return axis(transform, &Transform::position, &Transform::setPosition, &Vec3::z, to, duration);
}
Tween tweenLocalPosition(Transform& transform, Vec3 to, double duration) {
  return whole(transform, &Transform::localPosition, &Transform::setLocalPosition, to, duration);
}
Tween tweenLocalPositionX(Transform& transform, float to, double duration) {
  return axis(transform, &Transform::localPosition, &Transform::setLocalPosition, &Vec3::x, to, duration);
}
Tween tweenLocalPositionY(Transform& transform, float to, double duration) {
  return axis(transform, &Transform::localPosition, &Transform::setLocalPosition, &Vec3::y, to, duration);
}
Tween tweenLocalPositionZ(Transform& transform, float to, double duration) {
  return axis(transform, &Transform::localPosition, &Transform::setLocalPosition, &Vec3::z, to, duration);
}
Tween tweenLocalScale(Transform& transform, Vec3 to, double duration) {
  return whole(transform, &Transform::localScale, &Transform::setLocalScale, to, duration);
}
// Each axis still starts from its own scale, so an uneven scale evens out gradually: (1, 2, 1) to
// 3 passes (2, 2.5, 2) at half progress.
Tween tweenLocalScale(Transform& transform, float to, double duration) {
  return tweenLocalScale(transform, Vec3{to, to, to}, duration);
}
// Angles are blended as plain numbers, not along the shortest turn: if the getter reads 350, a
// target of 10 goes back through 180.
Tween tweenRotation(Transform& transform, Vec3 eulerTo, double duration) {
  return whole(transform, &Transform::eulerAngles, &Transform::setEulerAngles, eulerTo, duration);
}
Tween tweenLocalRotation(Transform& transform, Vec3 eulerTo, double duration) {
  return whole(transform, &Transform::localEulerAngles, &Transform::setLocalEulerAngles, eulerTo, duration);
}

// With the transform at the origin and points (3, 0, 0) and (3, 1, 0), the path is 4 long, so
// progress 0.5 lies 2 along it, at (2, 0, 0). An empty list holds the transform at its start for
// the whole duration.
Tween tweenPath(Transform& transform, std::vector<Vec3> points, double duration) {
  return startOn(transform, std::make_unique<PathTrack>(transform, std::move(points)), duration);
}

int killTweens(const Object& target, bool complete) {
  // Uses find() so that a kill before the first tween returns 0 without creating a runner.
  TweenRunner* runner = TweenRunner::find();
  return runner ? runner->kill(target, complete) : 0;
}

int killTweens(const Transform& target, bool complete) { return killTweens(target.sceneObject(), complete); }

}  // namespace platform
