#pragma once

#include "platform/app/Resolution.h"
#include "platform/core/Engine.h"

namespace platform::app {

// The screen the app draws to. Its size is the render service's: the window's on a windowed
// backend, a settable size (1280x720 at first) on the headless one.
class Screen : public EngineService {
 public:
  static constexpr int NEVER_SLEEP = -1;
  static constexpr int SYSTEM_SETTING = -2;
  // What the headless backend reports: its default pace.
  static constexpr int HEADLESS_REFRESH_RATE = 60;

  explicit Screen(Engine& engine) : engine_(engine) {}

  static Screen& current() { return Engine::current().service<Screen>(); }

  int width() const;
  int height() const;
  Resolution currentResolution() const;
  bool fullScreen() const;
  void setResolution(int width, int height, bool fullScreen);

  // Seconds without input before the display may dim, NEVER_SLEEP or SYSTEM_SETTING. A desktop
  // can only keep the screen on (NEVER_SLEEP) or leave it to the system.
  int sleepTimeout() const { return sleepTimeout_; }
  void setSleepTimeout(int seconds);

 private:
  Engine& engine_;
  bool fullScreen_ = false;
  int sleepTimeout_ = SYSTEM_SETTING;
};

}  // namespace platform::app
