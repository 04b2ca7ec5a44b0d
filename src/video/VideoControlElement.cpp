/*
 * Starts linear slides toward the visible or the hidden position. Show and Hide first record the
 * new state, then stop the running tween, then let SetPosition start another from where the
 * control stands now.
 */
#include "src/video/VideoControlElement.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/RectTransform.h"

namespace video {

void VideoControlElement::Show(float speed) {
  showing = true;
  killCurrent(false);
  SetPosition(speed, visiblePosition);
}

void VideoControlElement::Hide(float speed) {
  showing = false;
  killCurrent(false);
  SetPosition(speed, hiddenPosition);
}

platform::Vec3 VideoControlElement::currentPosition() const {
  // An anchored position has no depth, so z is reported as 0 here.
  if (auto* rect = platform::RectTransform::of(sceneObject())) {
    auto at = rect->anchoredPosition();
    return {at.x, at.y, 0};
  }
  return sceneObject().transform().position();
}

void VideoControlElement::SetPosition(float speed, platform::Vec3 position) {
  tCalc.emplace(visiblePosition, hiddenPosition, speed);
  // Timed from the current position, not from the opposite end, because a slide that is reversed
  // can begin partway.
  const double duration = tCalc->calcTime(currentPosition(), position);
  if (auto* rect = platform::RectTransform::of(sceneObject()))
    moveTween = platform::tweenAnchoredPosition(*rect, platform::Vec2{position.x, position.y}, duration);
  else
    moveTween = platform::tweenPosition(sceneObject().transform(), position, duration);
  moveTween.setEase(platform::Ease::LINEAR);
}

void VideoControlElement::killCurrent(bool complete) {
  try {
    moveTween.kill(complete);
  } catch (...) {
    // A slide whose target went away has nothing left to stop.
  }
}

}  // namespace video
