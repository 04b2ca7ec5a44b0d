#pragma once

#include <gtest/gtest.h>

#include "platform/core/Math.h"

inline void expectVec(platform::Vec3 actual, platform::Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}
