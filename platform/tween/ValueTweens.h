#pragma once

#include <concepts>
#include <utility>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/TweenTrack.h"

namespace platform {

// Anything with a colour: sprite renderers, text meshes, and the UI toolkit's graphics.
template <class T>
concept ColorTweenTarget = std::derived_from<T, Object> && requires(T& t, Color c) {
  { t.color() } -> std::convertible_to<Color>;
  t.setColor(c);
};

// A UI element placed by its anchored position.
template <class T>
concept AnchoredTweenTarget = std::derived_from<T, Object> && requires(T& t, Vec2 p) {
  { t.anchoredPosition() } -> std::convertible_to<Vec2>;
  t.setAnchoredPosition(p);
};

// Any float, Vec2, Vec3 or Color read by `get` and written by `set`. With a target, the tween is
// bound to it: it dies with the target and `get`/`set` run only while the target lives.
template <TweenValue T, class Get, class Set>
Tween tweenValue(const Object* target, Get get, Set set, T to, double duration) {
  return TweenRunner::current().start(target, makeValueTrack<T>(std::move(get), std::move(set), to), duration);
}

template <ColorTweenTarget T>
Tween tweenColor(T& target, Color to, double duration) {
  T* t = &target;
  return tweenValue<Color>(
      t, [t] { return Color(t->color()); }, [t](Color c) { t->setColor(c); }, to, duration);
}

// Alpha only; red, green and blue stay as they are at every step.
template <ColorTweenTarget T>
Tween tweenAlpha(T& target, float to, double duration) {
  T* t = &target;
  return tweenValue<float>(
      t, [t] { return Color(t->color()).a; }, [t](float a) { t->setColor(Color(t->color()).withAlpha(a)); }, to,
      duration);
}

template <AnchoredTweenTarget T>
Tween tweenAnchoredPosition(T& target, Vec2 to, double duration) {
  T* t = &target;
  return tweenValue<Vec2>(
      t, [t] { return Vec2(t->anchoredPosition()); }, [t](Vec2 p) { t->setAnchoredPosition(p); }, to, duration);
}

}  // namespace platform
