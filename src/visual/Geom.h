#pragma once

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace VyrUtils::Visual {

// Small geometry helpers for throwing objects and tidying angles.
class Geom {
 public:
  // Directions this short count as none, so a launch towards its own start pushes nothing.
  static constexpr float ZERO_LENGTH = 1e-5f;

  // Throws std::invalid_argument when the object has no 2D rigid body.
  static void launchObj(platform::SceneObject& objToLaunch, platform::Vec3 launchPoint, platform::Vec3 target,
                        float velocity);
  // A force of `velocity` along launchPoint -> target in the plane, over the next physics step.
  static void launchObj(platform::Rigidbody2D& objToLaunch, platform::Vec3 launchPoint, platform::Vec3 target,
                        float velocity);
  // Degrees in [0, 360); NaN for a value that is not finite.
  static float normalRotation(float rot);
  static platform::Vec3 getMidPont(platform::Vec3 p1, platform::Vec3 p2);
};

}  // namespace VyrUtils::Visual
