#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/render/Camera.h"

namespace common {

// Keeps its object's camera at 16:9 whatever the screen's shape, with black bars above and below
// on taller screens or left and right on wider ones, and publishes itself for the camera's users.
class VYRCam : public platform::Component {
 public:
  // The instance created last; none once it is destroyed.
  static inline platform::Ref<VYRCam> Instance;

  // The pointer in screen pixels (x, y, 0); needs no instance.
  static platform::Vec3 mousePosition();

  void awake() override;

  // For the current screen size.
  void updateAspect();
  void updateAspect(int sWidth, int sHeight);

  platform::Ref<platform::Camera> attachedCamera;
  bool levelLoadRequested = false;

 private:
  // A resolution or orientation change is picked up within a second.
  platform::Routine reapplyEverySecond();

  float targetaspect = 16.0f / 9.0f;
  bool missingCameraReported_ = false;
};

}  // namespace common
