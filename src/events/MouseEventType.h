#pragma once

namespace events {

// What happened to the pointer over an object; the second argument of every pointer handler.
enum class MouseEventType {
  CLICK = 0,
  DOUBLE_CLICK = 1,
  OVER = 2,
  ENTER = 3,
  DOWN = 4,
  PRESSED = 5,
  UP = 6,
  EXIT = 7,
};

}  // namespace events
