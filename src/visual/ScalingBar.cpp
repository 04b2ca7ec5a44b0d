/*
 * Stores the object's starting scale in awake, then rescales one axis in update when the
 * percentage has changed. Awake must run first, because a scale missing from the map reads as 0.
 */
#include "src/visual/ScalingBar.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/Transform.h"

namespace VyrUtils::Visual {

namespace {
float ratio(double current, double total) {
  if (total <= 0) return current >= total ? 100.0f : 0.0f;
  return static_cast<float>(current * 100 / total);
}
}  // namespace

void ScalingBar::precentage(float value) {
  // std::clamp would let NaN through, and the range check in update would then throw.
  if (std::isnan(value)) value = 0;
  _precentage = std::clamp(value, 0.0f, 100.0f);
}

float ScalingBar::calculatePrecentage(int64_t current, int64_t total) {
  return ratio(static_cast<double>(current), static_cast<double>(total));
}

float ScalingBar::calculatePrecentage(float current, float total) { return ratio(current, total); }

void ScalingBar::awake() {
  platform::Vec3 scale = transform().localScale();
  originalScale[ScaleOn::X] = scale.x;
  originalScale[ScaleOn::Y] = scale.y;
}

void ScalingBar::update() {
  if (!(_precentage >= 0 && _precentage <= 100))
    throw std::out_of_range("Percentage " + std::to_string(_precentage) + " is outside [0, 100]");
  if (_precentage == oldPrecentage) return;
  oldPrecentage = _precentage;
  platform::Vec3 scale = transform().localScale();
  // Computed from the starting scale and not the current one, so changes do not compound: a scale
  // of 2 at 25 percent becomes 0.5.
  float applied = originalScale[scaleType] * _precentage / 100;
  (scaleType == ScaleOn::X ? scale.x : scale.y) = applied;
  transform().setLocalScale(scale);
}

}  // namespace VyrUtils::Visual
