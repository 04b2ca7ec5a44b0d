/*
 * Intersects the ray through a screen point with a transformed plane and brings the hit back into
 * that plane's local space.
 */
#include "platform/ui/ScreenPlane.h"

#include <cmath>

#include "platform/render/Camera.h"

namespace platform {

std::optional<Vec2> screenPointToLocalPlane(Vec2 screen, const Camera* camera, const Mat4& localToWorld) {
  Ray ray{{screen.x, screen.y, 0}, {0, 0, 1}};
  if (camera) ray = camera->screenPointToRay({screen.x, screen.y, 0});
  // The normal needn't have unit length: it scales both the numerator and the divisor of the
  // distance, so its length cancels out.
  Vec3 normal = localToWorld.multiplyVector({0, 0, 1});
  float facing = Vec3::dot(ray.direction, normal);
  if (std::fabs(facing) < 1e-9f) return std::nullopt;
  Vec3 hit = ray.getPoint(Vec3::dot(localToWorld.translation() - ray.origin, normal) / facing);
  return localToWorld.inverse().multiplyPoint(hit).xy();
}

}  // namespace platform
