#pragma once

#include <cstdint>

namespace platform {

// One shared, seedable generator.
class Random {
 public:
  static void seed(uint64_t seed);
  // Uniform in [min, max); min when the range is empty.
  static int range(int min, int max);
  // Uniform in [min, max], both ends included.
  static float range(float min, float max);
  // Uniform in [0, 1], both ends included.
  static float value();
  static uint32_t nextUInt();
};

}  // namespace platform
