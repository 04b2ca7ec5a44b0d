/*
 * Draws all its numbers from one Mersenne Twister with a fixed starting seed, so unseeded runs
 * repeat the same sequence.
 */
#include "platform/core/Random.h"

#include <random>

namespace platform {

namespace {
std::mt19937& engine() {
  static std::mt19937 e(0x5eed);
  return e;
}
}  // namespace

void Random::seed(uint64_t s) { engine().seed(static_cast<std::mt19937::result_type>(s ^ (s >> 32))); }

uint32_t Random::nextUInt() { return static_cast<uint32_t>(engine()()); }

int Random::range(int min, int max) {
  if (max <= min) return min;
  // Widening first avoids int overflow: INT_MIN to INT_MAX spans 4294967295.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t r;
  do r = nextUInt();
  while (r >= limit);
  return static_cast<int>(min + static_cast<int64_t>(r % span));
}

// Dividing by the largest draw makes exactly 1 reachable.
float Random::value() { return static_cast<float>(static_cast<double>(nextUInt()) / 4294967295.0); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace platform
