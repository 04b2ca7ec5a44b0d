#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "src/video/VideoControlElement.h"

namespace video {

// Slides its controls out of sight after a pause in pointer input and back on the next movement
// or press.
class VideoControlsManager : public platform::Component {
 public:
  std::vector<platform::Ref<VideoControlElement>> elements;
  float moveSpeed = 0.5f;
  float inputDelay = 4;
  float lastInput = 0;
  platform::Vec3 lastMousePosition{};

  void start() override;
  void update() override;
};

}  // namespace video
