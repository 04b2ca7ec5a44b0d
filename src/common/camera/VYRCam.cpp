/*
 * Fits the camera's viewport to 16:9, once on awake and then every second from a routine, so size
 * changes need no event.
 */
#include "src/common/camera/VYRCam.h"

#include "platform/app/Screen.h"
#include "platform/core/Console.h"
#include "platform/core/Statics.h"
#include "platform/input/Input.h"

namespace common {

namespace {
platform::StaticReset resetInstance{[] { VYRCam::Instance.reset(); }};
}  // namespace

platform::Vec3 VYRCam::mousePosition() { return platform::Input::mousePosition(); }

void VYRCam::awake() {
  attachedCamera = getComponent<platform::Camera>();
  Instance = this;
  updateAspect();
  startRoutine(reapplyEverySecond());
}

void VYRCam::updateAspect() {
  const platform::app::Screen& screen = platform::app::Screen::current();
  updateAspect(screen.width(), screen.height());
}

void VYRCam::updateAspect(int sWidth, int sHeight) {
  // A minimised window can report no size; the next re-apply picks up the real one.
  if (sWidth < 1 || sHeight < 1) return;
  platform::Camera* camera = attachedCamera.get();
  if (!camera) {
    // The routine comes back every second, so the flag keeps this error from being repeated.
    if (!missingCameraReported_)
      platform::Console::error("VYRCam on '" + sceneObject().name() + "' has no camera to keep at 16:9", this);
    missingCameraReported_ = true;
    return;
  }
  // Below 1 the screen is too tall: 1024x768 gives 0.75, so the picture takes 0.75 of the height,
  // starting at 0.125. At 2:1 it is 1.125, and the width shrinks to about 0.889.
  float s = (static_cast<float>(sWidth) / static_cast<float>(sHeight)) / targetaspect;
  if (s < 1) {
    camera->setRect({0, (1 - s) * 0.5f, 1, s});
  } else {
    float r = 1 / s;
    camera->setRect({(1 - r) * 0.5f, 0, r, 1});
  }
}

platform::Routine VYRCam::reapplyEverySecond() {
  while (true) {
    // Waits first because awake has just applied the aspect.
    co_yield platform::waitForSeconds(1);
    updateAspect();
  }
}

}  // namespace common
