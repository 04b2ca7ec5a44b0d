/*
 * Compares the pointer with its last known position on each frame, and hides the controls once
 * inputDelay seconds pass without movement or a held button.
 */
#include "src/video/VideoControlsManager.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "src/common/camera/VYRCam.h"

namespace video {

// Counts the start itself as input, so an idle scene keeps its controls for the full delay.
void VideoControlsManager::start() {
  lastInput = static_cast<float>(platform::Time::time());
  lastMousePosition = common::VYRCam::mousePosition();
}

void VideoControlsManager::update() {
  const float now = static_cast<float>(platform::Time::time());
  const platform::Vec3 mouse = common::VYRCam::mousePosition();
  if (mouse != lastMousePosition || platform::Input::getMouseButton(0) || platform::Input::getMouseButton(1) ||
      platform::Input::getMouseButton(2)) {
    lastInput = now;
    lastMousePosition = mouse;
  }
  const bool idle = now > lastInput + inputDelay;
  for (auto& ref : elements) {
    VideoControlElement* element = ref.get();
    if (!element) continue;
    // Checking the flag starts one slide per change; otherwise the tween would restart every
    // frame.
    if (idle && element->showing)
      element->Hide(moveSpeed);
    else if (!idle && !element->showing)
      element->Show(moveSpeed);
  }
}

}  // namespace video
