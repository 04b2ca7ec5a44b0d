/*
 * Checks the easing curves in two ways: sample points against closed formulas, within a tolerance,
 * and both ends of each listed curve exactly. The exact ends matter because a tween must land on
 * its target, not merely near it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/tween/Ease.h"

using namespace platform;

namespace {
// A curve added to Ease must be added here as well, or the end-point test will not cover it.
constexpr Ease ALL[] = {
    Ease::LINEAR,         Ease::IN_SINE,   Ease::OUT_SINE,   Ease::IN_OUT_SINE,   Ease::IN_QUAD,    Ease::OUT_QUAD,
    Ease::IN_OUT_QUAD,    Ease::IN_CUBIC,  Ease::OUT_CUBIC,  Ease::IN_OUT_CUBIC,  Ease::IN_QUART,   Ease::OUT_QUART,
    Ease::IN_OUT_QUART,   Ease::IN_EXPO,   Ease::OUT_EXPO,   Ease::IN_OUT_EXPO,   Ease::IN_CIRC,    Ease::OUT_CIRC,
    Ease::IN_OUT_CIRC,    Ease::IN_BACK,   Ease::OUT_BACK,   Ease::IN_OUT_BACK,   Ease::IN_ELASTIC, Ease::OUT_ELASTIC,
    Ease::IN_OUT_ELASTIC, Ease::IN_BOUNCE, Ease::OUT_BOUNCE, Ease::IN_OUT_BOUNCE,
};
}  // namespace

// Values worked out by hand from the closed forms of the curves.
TEST(Ease, CurvesMatchTheirClosedForms) {
  const double pi = std::numbers::pi;
  // In-out curves are sampled at a quarter, where they show half of the in curve at 0.5: IN_QUAD
  // gives 0.25 there, so IN_OUT_QUAD at 0.25 gives 0.125. An in curve mirrors its out curve:
  // OUT_BOUNCE at 0.5 is 0.765625, so IN_BOUNCE is 1 - 0.765625 = 0.234375.
  struct Case {
    Ease ease;
    float t;
    double expected;
  } cases[] = {
      {Ease::LINEAR, 0.3f, 0.3},
      {Ease::IN_SINE, 0.5f, 1 - std::cos(pi / 4)},
      {Ease::OUT_SINE, 0.5f, std::sin(pi / 4)},
      {Ease::IN_OUT_SINE, 0.25f, (1 - std::cos(pi / 4)) / 2},
      {Ease::IN_QUAD, 0.5f, 0.25},
      {Ease::OUT_QUAD, 0.5f, 0.75},
      {Ease::IN_OUT_QUAD, 0.25f, 0.125},
      {Ease::IN_OUT_QUAD, 0.75f, 0.875},
      {Ease::IN_CUBIC, 0.5f, 0.125},
      {Ease::OUT_CUBIC, 0.5f, 0.875},
      {Ease::IN_OUT_CUBIC, 0.25f, 0.0625},
      {Ease::IN_QUART, 0.5f, 0.0625},
      {Ease::OUT_QUART, 0.5f, 0.9375},
      {Ease::IN_OUT_QUART, 0.25f, 0.03125},
      {Ease::IN_EXPO, 0.5f, 0.03125},
      {Ease::OUT_EXPO, 0.5f, 0.96875},
      {Ease::IN_OUT_EXPO, 0.25f, 0.015625},
      {Ease::IN_CIRC, 0.5f, 1 - std::sqrt(0.75)},
      {Ease::OUT_CIRC, 0.5f, std::sqrt(0.75)},
      {Ease::IN_OUT_CIRC, 0.25f, (1 - std::sqrt(0.75)) / 2},
      {Ease::IN_BACK, 0.5f, 0.25 * (2.70158 * 0.5 - 1.70158)},
      {Ease::OUT_BACK, 0.5f, 1 + 0.25 * (-2.70158 * 0.5 + 1.70158)},
      {Ease::IN_OUT_BACK, 0.5f, 0.5},
      {Ease::IN_ELASTIC, 0.5f, -0.015625},
      {Ease::OUT_ELASTIC, 0.5f, 1.015625},
      {Ease::IN_OUT_ELASTIC, 0.5f, 0.5},
      {Ease::OUT_BOUNCE, 0.5f, 0.765625},
      {Ease::IN_BOUNCE, 0.5f, 0.234375},
      {Ease::IN_OUT_BOUNCE, 0.25f, 0.1171875},
  };
  // The expected values are doubles while the curves take a float, hence the small tolerance.
  for (const auto& c : cases)
    EXPECT_NEAR(evaluate(c.ease, c.t), c.expected, 1e-5) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveLandsExactlyOnItsEnds) {
  for (Ease e : ALL) {
    // Compared without tolerance, since elastic or exponential formulas can miss 0 and 1 by a
    // rounding error.
    EXPECT_EQ(evaluate(e, 0.0f), 0.0f) << static_cast<int>(e);
    EXPECT_EQ(evaluate(e, 1.0f), 1.0f) << static_cast<int>(e);
    // Time outside 0 to 1 is clamped to the nearer end, so curves that overshoot inside the range
    // do not run on beyond it.
    EXPECT_EQ(evaluate(e, -0.5f), 0.0f) << static_cast<int>(e);
    EXPECT_EQ(evaluate(e, 1.5f), 1.0f) << static_cast<int>(e);
  }
  EXPECT_EQ(DEFAULT_EASE, Ease::OUT_QUAD);
}
