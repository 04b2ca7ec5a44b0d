/*
 * Rotates an object towards a target, given by a caller or by the first touch that began or moved
 * this frame. Every path ends in LookAtCoord, where the sleep flag and the angle limits apply.
 */
#include "src/gamekit/LookAtMouse.h"

#include <cmath>

#include "platform/core/Console.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace VyrUtils::GameUtil {

void LookAtMouse::LookAtCoord(platform::Vec3 targetCoord) {
  if (_isSleeping) return;
  platform::Vec3 d = targetCoord - transform().position();
  // A target on top of the object has no direction and counts as angle 0.
  float angle = d.length() > 0.00001f ? std::atan2(d.y, d.x) * platform::RAD_TO_DEG : 0.0f;
  // Bounds tested one after the other, so limits given the wrong way round still give a value.
  if (clamp) {
    if (angle < minAngle)
      angle = minAngle;
    else if (angle > maxAngle)
      angle = maxAngle;
  }
  // Up already points at 90 degrees, so that much is taken off. With limits 45 to 135, a target
  // straight to the right has angle 0, is raised to 45 and gives a rotation of -45.
  transform().setRotation(platform::Quat::euler(0, 0, angle - 90));
}

void LookAtMouse::LookAtObject(const platform::SceneObject& obj) { LookAtCoord(obj.transform().position()); }

void LookAtMouse::update() {
  if (!AutoLook || platform::Input::touchCount() == 0) return;
  for (const platform::Touch& touch : platform::Input::touches()) {
    if (touch.phase != platform::TouchPhase::BEGAN && touch.phase != platform::TouchPhase::MOVED) continue;
    platform::Camera* camera = platform::Camera::main();
    if (!camera) {
      if (!warnedNoCamera)
        platform::Console::warning("LookAtMouse: there is no main camera to read touches with", this);
      // Keeps the warning from repeating on each later touch.
      warnedNoCamera = true;
      return;
    }
    LookAtCoord(camera->screenToWorldPoint({touch.position.x, touch.position.y, 0}));
    return;
  }
}

void LookAtMouse::Sleep(float seconds) { sleepRoutine = startRoutine(doSleep(seconds)); }

platform::Routine LookAtMouse::doSleep(float seconds) {
  // The flag is set only after this wait, so turns asked for earlier in the frame still happen.
  co_yield platform::waitForEndOfFrame();
  _isSleeping = true;
  co_yield platform::waitForSeconds(seconds);
  sleepRoutine = {};
  _isSleeping = false;
}

void LookAtMouse::WakeUp() {
  // Stops the pending routine, which could otherwise still put the object to sleep after this
  // call.
  if (sleepRoutine) stopRoutine(sleepRoutine);
  _isSleeping = false;
}

}  // namespace VyrUtils::GameUtil
