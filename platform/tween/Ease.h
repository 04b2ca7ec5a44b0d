#pragma once

namespace platform {

enum class Ease {
  LINEAR,
  IN_SINE,
  OUT_SINE,
  IN_OUT_SINE,
  IN_QUAD,
  OUT_QUAD,
  IN_OUT_QUAD,
  IN_CUBIC,
  OUT_CUBIC,
  IN_OUT_CUBIC,
  IN_QUART,
  OUT_QUART,
  IN_OUT_QUART,
  IN_EXPO,
  OUT_EXPO,
  IN_OUT_EXPO,
  IN_CIRC,
  OUT_CIRC,
  IN_OUT_CIRC,
  IN_BACK,
  OUT_BACK,
  IN_OUT_BACK,
  IN_ELASTIC,
  OUT_ELASTIC,
  IN_OUT_ELASTIC,
  IN_BOUNCE,
  OUT_BOUNCE,
  IN_OUT_BOUNCE,
};

inline constexpr Ease DEFAULT_EASE = Ease::OUT_QUAD;

// Eased progress for a linear progress t: exactly 0 at or before 0 and exactly 1 at or after 1,
// so a finished tween lands on its end value; back and elastic curves overshoot in between.
float evaluate(Ease ease, float t);

}  // namespace platform
