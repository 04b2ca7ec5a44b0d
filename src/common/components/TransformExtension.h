#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace common {

// 2D helpers on transforms: angles in degrees, the 2D rotation being the one about z.
struct TransformExtension {
  // Turns the transform's x axis towards the target's world position.
  static void LookAt2D(platform::Transform& transform, const platform::Transform& target);
  static void LookAt2D(platform::Transform& transform, platform::Vec3 target);
  // World Euler angles, each in [0, 360), that LookAt2D would set.
  static platform::Vec3 GetLookRotaion2D(const platform::Transform& transform, const platform::Transform& target);
  static platform::Vec3 GetLookRotaion2D(const platform::Transform& transform, platform::Vec3 target);

  static void set2DRotation(platform::Transform& transform, float rotation);
  static float get2DRotation(const platform::Transform& transform);
  static void setLocal2DRotation(platform::Transform& transform, float rotation);
  static void setX(platform::Transform& transform, float value);
  static void setY(platform::Transform& transform, float value);

  static std::vector<platform::SceneObject*> GetChildrenAsSceneObjects(const platform::Transform& transform);
};

}  // namespace common
