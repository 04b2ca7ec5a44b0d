#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace VyrUtils::Visual {

// Slides its object left at a steady speed and jumps it back every tile length, for endless
// scrolling backgrounds made of repeating tiles.
class BackgroundRepeater : public platform::Component {
 public:
  float scrollSpeed = 0;
  float tileSizeZ = 0;

  void start() override;
  void update() override;

 private:
  platform::Vec3 startPosition;
  bool warnedNoTile_ = false;
};

}  // namespace VyrUtils::Visual
