#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/InputService.h"
#include "platform/input/InputSource.h"

namespace platform::testing {

// Input for tests: what is queued here arrives in the next frame's input phase, in order.
// Installs itself as the engine's input source while it lives.
class ScriptedInput : public InputSource {
 public:
  explicit ScriptedInput(Engine& engine);
  ~ScriptedInput() override;
  ScriptedInput(const ScriptedInput&) = delete;
  ScriptedInput& operator=(const ScriptedInput&) = delete;

  void moveMouse(Vec2 position);
  // At the current mouse position, or at `position` when given.
  void pressMouse(int button = 0);
  void pressMouse(int button, Vec2 position);
  void releaseMouse(int button = 0);
  // Press and release in the same frame.
  void click(Vec2 position, int button = 0);

  void pressKey(KeyCode key);
  void releaseKey(KeyCode key);
  // Text as the keyboard layout would type it (UTF-8).
  void typeText(std::string text);

  void fingerDown(int64_t finger, Vec2 position);
  void fingerMove(int64_t finger, Vec2 position);
  void fingerUp(int64_t finger, Vec2 position);
  void fingerCancel(int64_t finger, Vec2 position);

  void drainEvents(std::vector<InputEvent>& out) override;

 private:
  InputService& service_;
  std::vector<InputEvent> queue_;
  Vec2 mouse_;
};

}  // namespace platform::testing
