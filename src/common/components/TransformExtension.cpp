#include "src/common/components/TransformExtension.h"

#include <cmath>

namespace common {

namespace {

constexpr float DEGREES_PER_RADIAN = 57.29578f;

platform::Quat lookRotation2D(const platform::Transform& transform, platform::Vec3 target) {
  platform::Vec3 own = transform.position();
  float angle = std::atan2(target.y - own.y, target.x - own.x) * DEGREES_PER_RADIAN;
  return platform::Quat::euler(0, 0, angle);
}

}  // namespace

void TransformExtension::LookAt2D(platform::Transform& transform, const platform::Transform& target) {
  LookAt2D(transform, target.position());
}

void TransformExtension::LookAt2D(platform::Transform& transform, platform::Vec3 target) {
  transform.setRotation(lookRotation2D(transform, target));
}

platform::Vec3 TransformExtension::GetLookRotaion2D(const platform::Transform& transform,
                                                    const platform::Transform& target) {
  return GetLookRotaion2D(transform, target.position());
}

platform::Vec3 TransformExtension::GetLookRotaion2D(const platform::Transform& transform, platform::Vec3 target) {
  return lookRotation2D(transform, target).eulerAngles();
}

void TransformExtension::set2DRotation(platform::Transform& transform, float rotation) {
  platform::Vec3 e = transform.eulerAngles();
  transform.setEulerAngles({e.x, e.y, rotation});
}

float TransformExtension::get2DRotation(const platform::Transform& transform) { return transform.eulerAngles().z; }

void TransformExtension::setLocal2DRotation(platform::Transform& transform, float rotation) {
  platform::Vec3 e = transform.localEulerAngles();
  transform.setLocalEulerAngles({e.x, e.y, rotation});
}

void TransformExtension::setX(platform::Transform& transform, float value) {
  platform::Vec3 p = transform.position();
  transform.setPosition({value, p.y, p.z});
}

void TransformExtension::setY(platform::Transform& transform, float value) {
  platform::Vec3 p = transform.position();
  transform.setPosition({p.x, value, p.z});
}

std::vector<platform::SceneObject*> TransformExtension::GetChildrenAsSceneObjects(
    const platform::Transform& transform) {
  std::vector<platform::SceneObject*> out;
  out.reserve(transform.children().size());
  for (platform::Transform* child : transform.children()) out.push_back(&child->sceneObject());
  return out;
}

}  // namespace common
