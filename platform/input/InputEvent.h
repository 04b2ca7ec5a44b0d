#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"

namespace platform {

// What an input source reports, in the order it happened. Positions are screen pixels with the
// origin bottom-left.
struct InputEvent {
  enum class Type { MOUSE_MOVE, MOUSE_BUTTON, KEY, TEXT, FINGER_DOWN, FINGER_MOVE, FINGER_UP, FINGER_CANCEL };

  Type type = Type::MOUSE_MOVE;
  Vec2 position;
  int button = 0;  // MOUSE_BUTTON: 0 primary, 1 secondary, 2 middle
  KeyCode key = KeyCode::NONE;
  bool down = false;   // MOUSE_BUTTON, KEY
  int64_t finger = 0;  // FINGER_*: the source's own id of the finger
  // A mouse event the system made up from a finger: it moves the mouse but makes no touch of its own.
  bool fromTouch = false;
  std::string text;  // TEXT: what was typed, UTF-8, as the keyboard layout made it

  static InputEvent mouseMove(Vec2 p, bool fromTouch = false) {
    InputEvent e;
    e.position = p;
    e.fromTouch = fromTouch;
    return e;
  }
  static InputEvent mouseButton(int button, bool down, Vec2 p, bool fromTouch = false) {
    InputEvent e = mouseMove(p, fromTouch);
    e.type = Type::MOUSE_BUTTON;
    e.button = button;
    e.down = down;
    return e;
  }
  static InputEvent keyEvent(KeyCode key, bool down) {
    InputEvent e;
    e.type = Type::KEY;
    e.key = key;
    e.down = down;
    return e;
  }
  static InputEvent textEvent(std::string typed) {
    InputEvent e;
    e.type = Type::TEXT;
    e.text = std::move(typed);
    return e;
  }
  static InputEvent fingerEvent(Type type, int64_t finger, Vec2 p) {
    InputEvent e;
    e.type = type;
    e.finger = finger;
    e.position = p;
    return e;
  }
};

}  // namespace platform
