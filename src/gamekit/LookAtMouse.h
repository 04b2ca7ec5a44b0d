#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace VyrUtils::GameUtil {

// Turns its object about z so that its up direction points at the touch, a point or an object.
class LookAtMouse : public platform::Component {
 public:
  // Follow touches every frame.
  bool AutoLook = true;
  // Limit the angle (degrees counter-clockwise from +x) to [minAngle, maxAngle].
  bool clamp = false;
  float minAngle = 0;
  float maxAngle = 0;

  bool IsSleeping() const { return _isSleeping; }

  // Ignored while sleeping.
  void LookAtCoord(platform::Vec3 targetCoord);
  void LookAtObject(const platform::SceneObject& obj);

  // Sleeps from the end of this frame for `seconds`; a second call runs alongside the first, and
  // the first to finish wakes the object.
  void Sleep(float seconds);
  void WakeUp();

  void update() override;

 private:
  platform::Routine doSleep(float seconds);

  bool _isSleeping = false;
  platform::RoutineHandle sleepRoutine;
  bool warnedNoCamera = false;
};

}  // namespace VyrUtils::GameUtil
