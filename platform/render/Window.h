#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace platform {

// The window a backend shows the frame in, where it has one.
class Window {
 public:
  virtual ~Window() = default;
  virtual void setResolution(int width, int height, bool fullscreen) = 0;
  virtual bool fullscreen() const = 0;
  // None restores the system's cursor; `hotSpot` is in pixels from the image's top-left.
  virtual void setCursor(const std::shared_ptr<Texture>& image, Vec2 hotSpot) = 0;
};

}  // namespace platform
