/*
 * Forwards static input queries to the InputService of the current engine. It holds no state of
 * its own, so the answers change when the service processes a new frame or another engine becomes
 * current.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/input/InputService.h"

namespace platform {

// The current engine's input, for code that has no engine at hand.
class Input {
 public:
  // Looked up on each call, so the result follows Engine::current().
  static InputService& service() { return Engine::current().service<InputService>(); }

  static int touchCount() { return service().touchCount(); }
  // The reference points into a list that the service clears and rebuilds during input processing;
  // copy the Touch to keep it longer.
  static const Touch& getTouch(int index) { return service().touch(index); }
  static const std::vector<Touch>& touches() { return service().touches(); }
  static Vec3 mousePosition() { return service().mousePosition(); }
  static bool getMouseButton(int button) { return service().mouseButton(button); }
  static bool getMouseButtonDown(int button) { return service().mouseButtonDown(button); }
  static bool getMouseButtonUp(int button) { return service().mouseButtonUp(button); }
  static bool getKey(KeyCode key) { return service().key(key); }
  static bool getKeyDown(KeyCode key) { return service().keyDown(key); }
  static bool getKeyUp(KeyCode key) { return service().keyUp(key); }
  static bool anyKey() { return service().anyKey(); }
  static bool anyKeyDown() { return service().anyKeyDown(); }
  static const std::string& inputString() { return service().inputString(); }
};

}  // namespace platform
