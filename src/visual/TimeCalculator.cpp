/*
 * Scales the reference time by the ratio of the distances: with 10 units in 2 seconds, 25 units
 * take 5.
 */
#include "src/visual/TimeCalculator.h"

#include <stdexcept>

namespace VyrUtils::Visual {

TimeCalculator::TimeCalculator(float distance, float time) : _distance(distance), _time(time) {
  if (distance == 0 || time == 0) throw std::invalid_argument("Distance and/or time cannot be 0");
}

// Delegates to the other constructor, so two equal points give a distance of 0 and throw too.
TimeCalculator::TimeCalculator(platform::Vec3 refPoint1, platform::Vec3 refPoint2, float time)
    : TimeCalculator(platform::Vec3::distance(refPoint1, refPoint2), time) {}

float TimeCalculator::calcTime(platform::Vec3 point1, platform::Vec3 point2) const {
  return calcTime(platform::Vec3::distance(point1, point2));
}

float TimeCalculator::calcTime(float newDistance) const { return _time * newDistance / _distance; }

}  // namespace VyrUtils::Visual
