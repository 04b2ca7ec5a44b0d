#pragma once

#include <cstdint>
#include <limits>
#include <map>

#include "platform/core/Component.h"

namespace VyrUtils::Visual {

// Scales one axis of its object with a fill percentage, from the scale the object had when the
// bar was created.
class ScalingBar : public platform::Component {
 public:
  enum class ScaleOn { X = 0, Y = 1 };

  ScaleOn scaleType = ScaleOn::Y;

  float precentage() const { return _precentage; }
  // Clamped to [0, 100]; NaN counts as 0.
  void precentage(float value);

  // A total of 0 or less has no ratio: it reads as complete when current has reached it, else 0.
  static float calculatePrecentage(int64_t current, int64_t total);
  static float calculatePrecentage(float current, float total);

  void awake() override;
  void update() override;

 private:
  float _precentage = 0;
  std::map<ScaleOn, float> originalScale;
  // Never equal to a stored percentage, so the first frame always applies.
  float oldPrecentage = -std::numeric_limits<float>::infinity();
};

}  // namespace VyrUtils::Visual
