#pragma once

#include "platform/core/Component.h"

namespace video {

// Left from trying the player out; does nothing.
class VideoTester : public platform::Component {
 public:
  void awake() override {}
};

}  // namespace video
