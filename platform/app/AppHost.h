#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace platform {
class Texture;
}

namespace platform::app {

enum class CursorMode { AUTO, FORCE_SOFTWARE };

// What a windowed backend does for the application services, found with Backend::get<AppHost>().
// Without one (headless) the services only keep the values they are given.
class AppHost {
 public:
  virtual ~AppHost() = default;

  virtual void setResolution(int width, int height, bool fullScreen) = 0;
  virtual bool fullScreen() const = 0;
  virtual int refreshRate() const = 0;
  // No image: the system's own arrow.
  virtual void setCursor(const Texture* image, Vec2 hotSpot, CursorMode mode) = 0;
  virtual void setKeepScreenOn(bool keepOn) = 0;
  // -1: the backend's own pace.
  virtual void setTargetFrameRate(int framesPerSecond) = 0;
  virtual void setRunInBackground(bool run) = 0;
};

inline AppHost* appHost(Engine& engine) { return engine.backend().get<AppHost>(); }

}  // namespace platform::app
