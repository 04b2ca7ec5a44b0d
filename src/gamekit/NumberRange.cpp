/*
 * Builds integer ranges, tests membership and lists or prints their values. The constructors
 * refuse equal ends but keep reversed ones. On those the methods differ: verify compares with
 * nrMin and nrMax as they stand, while getArray sorts them first.
 */
#include "src/gamekit/NumberRange.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace VyrUtils::GameUtil {

NumberRange::NumberRange(int _min, int _max) : NumberRange(_min, _max, "unnamed") {}

NumberRange::NumberRange(int _min, int _max, std::string name) {
  if (_min == _max) throw std::invalid_argument("Minimum and maximum cannot be equal!");
  nrMin = _min;
  nrMax = _max;
  _name = std::move(name);
}

// With reversed ends, say 5 and 1, no nr meets both comparisons, so each of the four methods gives
// false.
bool NumberRange::verify(int nr, ComparisonMethod m) const {
  switch (m) {
    case ComparisonMethod::EQ_MIN_ONLY: return nrMin <= nr && nr < nrMax;
    case ComparisonMethod::EQ_MAX_ONLY: return nrMin < nr && nr <= nrMax;
    case ComparisonMethod::EQ_NONE: return nrMin < nr && nr < nrMax;
    case ComparisonMethod::EQ: return nrMin <= nr && nr <= nrMax;
  }
  throw std::invalid_argument("Bad comparison method!");
}

std::vector<int> NumberRange::getArray() const {
  // 64-bit bounds, so that a range ending at the largest int still stops.
  const int64_t low = std::min(nrMin, nrMax);
  const int64_t high = std::max(nrMin, nrMax);
  std::vector<int> values;
  // The 1 counts the second end too: 3 to 5 reserves 3 places.
  values.reserve(static_cast<size_t>(high - low + 1));
  for (int64_t v = low; v <= high; ++v) values.push_back(static_cast<int>(v));
  return values;
}

std::string NumberRange::ToString() const { return "[" + std::to_string(nrMin) + "-" + std::to_string(nrMax) + "]"; }

}  // namespace VyrUtils::GameUtil
