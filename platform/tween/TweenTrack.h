#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Math.h"

namespace platform {

// What a tween moves: it reads its start value when the tween begins (after any delay) and
// writes the value for an eased progress, where 0 is the start, 1 the end, and back or elastic
// curves step outside.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  virtual void begin() = 0;
  virtual void apply(float progress) = 0;
};

// Eased progress overshoots, so none of these clamp.
inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 lerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color lerpUnclamped(Color a, Color b, float t) { return Color::lerp(a, b, t); }

template <class T>
concept TweenValue = requires(T a, T b, float t) {
  { lerpUnclamped(a, b, t) } -> std::same_as<T>;
};

// A value read through `get` and written through `set`; both are called only while the tween's
// target is alive.
template <TweenValue T, class Get, class Set>
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(Get get, Set set, T to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}
  void begin() override { from_ = get_(); }
  void apply(float progress) override { set_(lerpUnclamped(from_, to_, progress)); }

 private:
  Get get_;
  Set set_;
  T from_{};
  T to_;
};

template <TweenValue T, class Get, class Set>
std::unique_ptr<TweenTrack> makeValueTrack(Get get, Set set, T to) {
  return std::make_unique<ValueTrack<T, std::decay_t<Get>, std::decay_t<Set>>>(std::move(get), std::move(set), to);
}

}  // namespace platform
