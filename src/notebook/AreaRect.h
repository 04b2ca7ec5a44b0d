#pragma once

#include "platform/core/Math.h"

namespace VyrUtils::Interface::VirtualRevista::Areas::Metadata {

// An area's rectangle in the notebook scene's world units: (x, y) is its lowest corner.
// `position` comes with the files but nothing reads it.
struct AreaRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  platform::Vec3 position;

  AreaRect() = default;
  AreaRect(float x_, float y_, float width_, float height_, platform::Vec3 position_)
      : x(x_), y(y_), width(width_), height(height_), position(position_) {}
};

}  // namespace VyrUtils::Interface::VirtualRevista::Areas::Metadata
