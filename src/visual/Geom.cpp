/*
 * Turns two points into a push on a 2D body, and brings angles into one turn. The scene object
 * overload only finds the body and passes the work on.
 */
#include "src/visual/Geom.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace VyrUtils::Visual {

void Geom::launchObj(platform::SceneObject& objToLaunch, platform::Vec3 launchPoint, platform::Vec3 target,
                     float velocity) {
  auto* body = objToLaunch.getComponent<platform::Rigidbody2D>();
  if (!body) throw std::invalid_argument("only objects with a 2D rigid body can be launched");
  launchObj(*body, launchPoint, target, velocity);
}

void Geom::launchObj(platform::Rigidbody2D& objToLaunch, platform::Vec3 launchPoint, platform::Vec3 target,
                     float velocity) {
  platform::Vec2 d = (target - launchPoint).xy();
  float length = d.length();
  // The distance drops out here: towards a point 3 right and 4 up, a velocity of 40 gives a force
  // of (24, 32), however far the target lies in that direction.
  platform::Vec2 direction = length > ZERO_LENGTH ? d / length : platform::Vec2{};
  objToLaunch.addForce(direction * velocity, platform::ForceMode2D::FORCE);
}

float Geom::normalRotation(float rot) {
  // fmod rather than stepping by 360, which never ends for huge values and infinities.
  if (!std::isfinite(rot)) return std::numeric_limits<float>::quiet_NaN();
  float r = std::fmod(rot, 360.0f);
  // `fmod` keeps the sign, so -90 stays -90 and becomes 270 here, while 725 has already become 5.
  if (r < 0) r += 360.0f;
  // A tiny negative such as -1e-6 rounds to exactly 360 when 360 is added, which would fall
  // outside the range.
  return r >= 360.0f ? 0.0f : r;
}

platform::Vec3 Geom::getMidPont(platform::Vec3 p1, platform::Vec3 p2) { return (p1 + p2) * 0.5f; }

}  // namespace VyrUtils::Visual
