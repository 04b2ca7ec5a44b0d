#pragma once

#include "platform/core/Engine.h"
#include "platform/render/Window.h"

namespace platform::app {

// What a windowed backend does for the application services beyond its Window (size, full
// screen, cursor), found with Backend::get<AppHost>(). Without one the services only keep the
// values they are given.
class AppHost {
 public:
  virtual ~AppHost() = default;

  virtual int refreshRate() const = 0;
  virtual void setKeepScreenOn(bool keepOn) = 0;
  // -1: the backend's own pace.
  virtual void setTargetFrameRate(int framesPerSecond) = 0;
  virtual void setRunInBackground(bool run) = 0;
};

inline AppHost* appHost(Engine& engine) { return engine.backend().get<AppHost>(); }
inline Window* appWindow(Engine& engine) { return engine.backend().get<Window>(); }

}  // namespace platform::app
