#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"

namespace shell {

// Makes its object pulse (grow a little and shrink back, again and again) until told to stop.
class ScalePulser : public platform::Component {
 public:
  float defaultDuration = 1;
  platform::Vec3 defaultScaleAmount{0.1f, 0.1f, 0};
  platform::Vec3 oldScale{1, 1, 1};
  bool isShaking = false;
  platform::Tween pulsating;

  void startPulsating();
  // A pulse loop that already runs is replaced, never joined by a second one.
  void startPulsating(platform::Vec3 scaleAmount, float duration);
  void endPulsating();

  void awake() override;

 private:
  platform::Routine doScale(platform::Vec3 scaleAmount, float duration);
  void stopLoop();

  platform::RoutineHandle loop_;
};

}  // namespace shell
