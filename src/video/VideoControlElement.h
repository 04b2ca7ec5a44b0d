#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "src/visual/TimeCalculator.h"

namespace video {

// A control that slides between where it is seen and where it is out of sight. A UI element
// slides its anchored position (x and y), any other object its position.
class VideoControlElement : public platform::Component {
 public:
  platform::Vec3 visiblePosition{};
  platform::Vec3 hiddenPosition{};
  bool showing = true;
  platform::Tween moveTween;
  std::optional<VyrUtils::Visual::TimeCalculator> tCalc;

  // `speed`: seconds for the whole way from one position to the other.
  void Show(float speed);
  void Hide(float speed);
  // Throws std::invalid_argument when the two positions are equal.
  void SetPosition(float speed, platform::Vec3 position);
  void killCurrent(bool complete);

 private:
  platform::Vec3 currentPosition() const;
};

}  // namespace video
