#pragma once

#include "platform/core/Math.h"

namespace platform {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELLED };

// One finger on the screen in this frame; positions are pixels, origin bottom-left.
struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::BEGAN;
};

}  // namespace platform
