/*
 * Runs a routine that tweens the scale up and back around oldScale, the size recorded in awake.
 * startPulsating and endPulsating both go through stopLoop, so at most one loop and its tween
 * drive the scale.
 */
#include "src/shell/buttons/ScalePulser.h"

#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace shell {

void ScalePulser::awake() { oldScale = transform().localScale(); }

void ScalePulser::startPulsating() { startPulsating(defaultScaleAmount, defaultDuration); }

void ScalePulser::startPulsating(platform::Vec3 scaleAmount, float duration) {
  stopLoop();
  // Must be true before the routine runs, or its loop would end at once.
  isShaking = true;
  loop_ = startRoutine(doScale(scaleAmount, duration));
}

void ScalePulser::endPulsating() {
  stopLoop();
  isShaking = false;
  // Restored after the tween is killed, which would otherwise overwrite it.
  transform().setLocalScale(oldScale);
}

void ScalePulser::stopLoop() {
  if (loop_) stopRoutine(loop_);
  loop_ = {};
  pulsating.kill(false);
}

platform::Routine ScalePulser::doScale(platform::Vec3 scaleAmount, float duration) {
  // Each direction takes half the time: a duration of 1 with an amount of 0.1 goes from 1 to 1.1
  // in 0.5 seconds and back in the next 0.5.
  const double half = duration / 2.0;
  while (isShaking) {
    pulsating = platform::tweenLocalScale(transform(), oldScale + scaleAmount, half).setEase(platform::Ease::LINEAR);
    co_yield platform::waitForSeconds(half);
    pulsating = platform::tweenLocalScale(transform(), oldScale, half).setEase(platform::Ease::LINEAR);
    co_yield platform::waitForSeconds(half);
  }
}

}  // namespace shell
