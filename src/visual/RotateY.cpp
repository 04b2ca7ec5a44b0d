/*
 * Adds the elapsed seconds to the Euler y angle, which keeps the speed independent of the frame
 * rate.
 */
#include "src/visual/RotateY.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace visual {

void RotateY::update() {
  platform::Vec3 angles = transform().eulerAngles();
  angles.y += static_cast<float>(platform::Time::deltaTime());
  transform().setEulerAngles(angles);
}

}  // namespace visual
