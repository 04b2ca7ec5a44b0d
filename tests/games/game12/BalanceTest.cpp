/*
 * Tests the rules of the balance as plain functions, without a scene or a running game. One table
 * pairs each question type with its beam angle and with counts that do or do not answer it; the
 * other gives single steps of the beam from one angle towards another.
 */
#include <gtest/gtest.h>

#include "src/games/game12/Balance.h"

using Games::Game12::Balance;
using Games::Game12::QuestionType;

TEST(Balance, EachQuestionLeansTheBeamItsWayAndFitsItsOwnCounts) {
  struct Case {
    QuestionType type;
    float angle;
    int left, right;
    bool fits;
  };
  // A right lean is negative and needs more on the right, a left lean is positive and needs fewer.
  // Any smaller number will do for the left lean, even 0 against 4, but equal counts answer only
  // the balanced question.
  for (const Case& c : {
           Case{QuestionType::ANGLE_RIGHT, -8, 4, 5, true},
           Case{QuestionType::ANGLE_RIGHT, -8, 4, 4, false},
           Case{QuestionType::ANGLE_RIGHT, -8, 5, 1, false},
           Case{QuestionType::ANGLE_LEFT, 8, 6, 5, true},
           Case{QuestionType::ANGLE_LEFT, 8, 4, 0, true},
           Case{QuestionType::ANGLE_LEFT, 8, 4, 4, false},
           Case{QuestionType::ANGLE_LEFT, 8, 4, 6, false},
           Case{QuestionType::EQUILIBRIUM, 0, 5, 5, true},
           Case{QuestionType::EQUILIBRIUM, 0, 5, 4, false},
           Case{QuestionType::EQUILIBRIUM, 0, 5, 6, false},
       }) {
    // Packs the case into one number for the failure message: its last two digits are the left and
    // right counts, so 4 against 5 ends in 45.
    SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.left * 10 + c.right);
    EXPECT_EQ(Balance::targetAngle(c.type), c.angle);
    EXPECT_EQ(Balance::fits(c.type, c.left, c.right), c.fits);
  }
}

TEST(Balance, TheBeamTurnsTheShorterWayByItsFrameShareOfWhatIsLeft) {
  struct Case {
    float rotation, target;
    double dt;
    float expected;
  };
  const double dt = 1.0 / 60;
  const auto f = static_cast<float>(dt);
  // The step is the shorter angle to the target times the frame time, with that factor kept
  // between 0 and 1. From 350 to 8 the way is 18 degrees up, so a sixtieth of a second gives
  // 350.3. A frame of 2 s counts as 1 and one of -1 s as 0.
  for (const Case& c : {
           Case{350, 8, dt, 350 + 18 * f},  // over 360 rather than back down
           Case{0, -8, dt, -8 * f},
           Case{0, 8, dt, 8 * f},
           Case{-8, 8, dt, -8 + 16 * f},
           Case{8, 8, dt, 8},  // at the target it holds
           Case{-8, -8, dt, -8},
           Case{0, 0, dt, 0},
           Case{368, 8, dt, 368},  // a whole turn away is there already
           Case{190, 0, dt, 190 + 170 * f},
           Case{0, 8, 2.0, 8},  // a long frame lands on the target, never past it
           Case{0, 8, -1.0, 0},
       }) {
    SCOPED_TRACE(std::to_string(c.rotation) + " to " + std::to_string(c.target));
    EXPECT_NEAR(Balance::beamStep(c.rotation, c.target, c.dt), c.expected, 1e-4);
  }
}
