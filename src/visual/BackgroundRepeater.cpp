#include "src/visual/BackgroundRepeater.h"

#include "platform/core/Console.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace VyrUtils::Visual {

void BackgroundRepeater::start() { startPosition = transform().position(); }

void BackgroundRepeater::update() {
  // Without a tile length there is nothing to repeat into; stay put rather than go to NaN.
  if (!(tileSizeZ > 0)) {
    if (!warnedNoTile_)
      platform::Console::warning("BackgroundRepeater(" + sceneObject().name() + ") needs a tile size above 0", this);
    warnedNoTile_ = true;
    return;
  }
  float offset = platform::mathf::repeat(static_cast<float>(platform::Time::time()) * scrollSpeed, tileSizeZ);
  transform().setPosition(startPosition - platform::Vec3{offset, 0, 0});
}

}  // namespace VyrUtils::Visual
