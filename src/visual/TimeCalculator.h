#pragma once

#include "platform/core/Math.h"

namespace VyrUtils::Visual {

// A fixed pace, a reference distance covered in a reference time, that turns distances into move
// durations.
class TimeCalculator {
 public:
  // Throws std::invalid_argument when the distance or the time is 0.
  TimeCalculator(float distance, float time);
  TimeCalculator(platform::Vec3 refPoint1, platform::Vec3 refPoint2, float time);

  float Distance() const { return _distance; }
  float Time() const { return _time; }

  float calcTime(platform::Vec3 point1, platform::Vec3 point2) const;
  float calcTime(float newDistance) const;

 private:
  float _distance;
  float _time;
};

}  // namespace VyrUtils::Visual
