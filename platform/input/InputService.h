#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSource.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace platform {

// The frame's input state, read from the source once per frame in the input phase. On a desktop
// the primary mouse button is a touch: it begins on press, moves or stays while held and ends in
// the release frame, which still counts it. A press and release within one frame gives one touch
// in that frame, phase ENDED, with the button both down and up.
class InputService : public EngineService {
 public:
  static constexpr int MOUSE_BUTTON_COUNT = 3;

  explicit InputService(Engine& engine);
  ~InputService() override;

  // The backend's source unless one was set here (scripted input in tests).
  InputSource* source() const;
  void setSource(InputSource* source) { sourceOverride_ = source; }

  // Reads the source; the input phase calls it.
  void processFrame();
  // Applies events as if they came from the source during this frame's input phase.
  void apply(const InputEvent& e);

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch& touch(int index) const;

  Vec3 mousePosition() const { return {mouse_.x, mouse_.y, 0}; }
  bool mouseButton(int button) const { return buttonFlags(button).held; }
  bool mouseButtonDown(int button) const { return buttonFlags(button).down; }
  bool mouseButtonUp(int button) const { return buttonFlags(button).up; }

  bool key(KeyCode k) const { return keyFlags(k).held; }
  bool keyDown(KeyCode k) const { return keyFlags(k).down; }
  bool keyUp(KeyCode k) const { return keyFlags(k).up; }
  bool anyKey() const;
  bool anyKeyDown() const;
  // Text typed this frame (UTF-8), in order; keys such as Backspace and Return are keys, not text.
  const std::string& inputString() const { return typed_; }

 private:
  struct Flags {
    bool held = false, down = false, up = false;
  };
  struct Finger {
    int64_t source = 0;
    bool isMouse = false;
    int id = 0;
    Vec2 position, previous;
    bool began = false, ended = false, cancelled = false;
  };

  const Flags& buttonFlags(int button) const;
  const Flags& keyFlags(KeyCode k) const;
  static void press(Flags& f, bool down);
  Finger* findFinger(int64_t source, bool isMouse);
  int freeFingerId() const;
  void beginFinger(int64_t source, bool isMouse, Vec2 p);
  void buildTouches();

  Engine& engine_;
  Engine::HookId hook_ = 0;
  InputSource* sourceOverride_ = nullptr;
  std::vector<InputEvent> events_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  Vec2 mouse_;
  std::string typed_;
  std::array<Flags, MOUSE_BUTTON_COUNT> buttons_{};
  std::array<Flags, static_cast<size_t>(KeyCode::MENU) + 1> keys_{};
};

}  // namespace platform
