/*
 * Turns linear progress into eased progress by running the matching tweeny curve from 0 to 1.
 * TweenRunner::applyAt calls it with the loop's progress and hands the result to the track, so
 * nothing is kept between calls.
 */
#include "platform/tween/Ease.h"

#include <tweeny/easing.h>

#include <stdexcept>

namespace platform {

// The first test is negated so that a NaN, which fails every comparison, also gives 0. In between
// the curve decides: at t = 0.5, IN_QUAD gives 0.25 and OUT_QUAD gives 0.75.
float evaluate(Ease ease, float t) {
  // The exponential curves never quite reach their ends, so the ends are fixed here.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  using E = tweeny::easing;
  switch (ease) {
    // The bounds are floats on purpose: with integer bounds tweeny would round the linear curve to
    // whole numbers.
    case Ease::LINEAR: return E::linear.run(t, 0.0f, 1.0f);
    case Ease::IN_SINE: return E::sinusoidalIn.run(t, 0.0f, 1.0f);
    case Ease::OUT_SINE: return E::sinusoidalOut.run(t, 0.0f, 1.0f);
    case Ease::IN_OUT_SINE: return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
    case Ease::IN_QUAD: return E::quadraticIn.run(t, 0.0f, 1.0f);
    case Ease::OUT_QUAD: return E::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::IN_OUT_QUAD: return E::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::IN_CUBIC: return E::cubicIn.run(t, 0.0f, 1.0f);
    case Ease::OUT_CUBIC: return E::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::IN_OUT_CUBIC: return E::cubicInOut.run(t, 0.0f, 1.0f);
    case Ease::IN_QUART: return E::quarticIn.run(t, 0.0f, 1.0f);
    case Ease::OUT_QUART: return E::quarticOut.run(t, 0.0f, 1.0f);
    case Ease::IN_OUT_QUART: return E::quarticInOut.run(t, 0.0f, 1.0f);
    case Ease::IN_EXPO: return E::exponentialIn.run(t, 0.0f, 1.0f);
    case Ease::OUT_EXPO: return E::exponentialOut.run(t, 0.0f, 1.0f);
    case Ease::IN_OUT_EXPO: return E::exponentialInOut.run(t, 0.0f, 1.0f);
    case Ease::IN_CIRC: return E::circularIn.run(t, 0.0f, 1.0f);
    case Ease::OUT_CIRC: return E::circularOut.run(t, 0.0f, 1.0f);
    case Ease::IN_OUT_CIRC: return E::circularInOut.run(t, 0.0f, 1.0f);
    // Back curves leave the 0 to 1 range, so a caller must not use the result as an index or
    // fraction without clamping it.
    case Ease::IN_BACK: return E::backIn.run(t, 0.0f, 1.0f);
    case Ease::OUT_BACK: return E::backOut.run(t, 0.0f, 1.0f);
    case Ease::IN_OUT_BACK: return E::backInOut.run(t, 0.0f, 1.0f);
    case Ease::IN_ELASTIC: return E::elasticIn.run(t, 0.0f, 1.0f);
    case Ease::OUT_ELASTIC: return E::elasticOut.run(t, 0.0f, 1.0f);
    case Ease::IN_OUT_ELASTIC: return E::elasticInOut.run(t, 0.0f, 1.0f);
    case Ease::IN_BOUNCE: return E::bounceIn.run(t, 0.0f, 1.0f);
    case Ease::OUT_BOUNCE: return E::bounceOut.run(t, 0.0f, 1.0f);
    case Ease::IN_OUT_BOUNCE: return E::bounceInOut.run(t, 0.0f, 1.0f);
  }
  // Reached by a value outside the enum, such as a cast integer, and then just for t between 0 and
  // 1, as the ends return earlier.
  throw std::invalid_argument("Unknown ease");
}

}  // namespace platform
