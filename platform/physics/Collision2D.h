#pragma once

#include <array>
#include <span>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class Collider2D;
class SceneObject;

struct ContactPoint2D {
  Vec2 point;
  // Points away from the other collider, the way this side is pushed.
  Vec2 normal;
};

// One side's view of a collision: `collider` is the other one, `otherCollider` this side's own.
struct Collision2D {
  static constexpr size_t MAX_CONTACTS = 2;

  Ref<Collider2D> collider;
  Ref<Collider2D> otherCollider;
  std::array<ContactPoint2D, MAX_CONTACTS> points{};
  size_t pointCount = 0;

  // The contact points of the latest step; none when the collision ends.
  std::span<const ContactPoint2D> contacts() const { return {points.data(), pointCount}; }
  // The other collider's object.
  SceneObject* sceneObject() const;
};

}  // namespace platform
