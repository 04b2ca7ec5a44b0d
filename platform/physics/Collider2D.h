#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"
#include "platform/render/Bounds.h"

class b2Body;
class b2Fixture;

namespace platform {

class Rigidbody2D;
namespace physics {
class PhysicsWorld;
}

// Base of the 2D colliders. While live (enabled on an active object) a collider is part of the
// physics world: on its object's Rigidbody2D when there is one, otherwise as a static collider. It
// follows its object's world position, rotation and scale.
class Collider2D : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  Vec2 offset() const;
  void setOffset(Vec2 offset);
  // The body this collider moves with; none for a static collider.
  Rigidbody2D* attachedRigidbody() const { return rigidbody_; }

  void awake() final;
  void onEnable() final;
  void onDisable() final;

 protected:
  // Appends the collider's convex pieces as seen through `frame`.
  virtual void buildShapes(const ShapeFrame& frame, std::vector<ColliderShape>& out) const = 0;
  // Takes size and offset from the object's sprite where they were not set. Runs once: at awake,
  // or at the first read of a fitted value if that comes earlier (a template's prototype never
  // wakes, yet its size is read).
  virtual void fitToSprite() {}
  void ensureFitted() const;
  // The local rectangle of the sprite drawn on this object, mirrored as it is drawn; none without one.
  std::optional<Bounds> spriteBounds() const;
  // Takes the sprite's centre as the offset unless an offset was set.
  void fitOffset(const Bounds& sprite);
  // Call after a change of the collider's geometry.
  void geometryChanged();

 private:
  friend class physics::PhysicsWorld;
  friend class Rigidbody2D;

  Vec2 offset_;
  bool offsetSet_ = false;
  bool isTrigger_ = false;
  mutable bool fitted_ = false;

  // Owned by the physics world while the collider is live.
  physics::PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  bool ownsBody_ = false;
  Rigidbody2D* rigidbody_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  std::vector<ColliderShape> shapes_;
  Mat4 syncedMatrix_;
  int slot_ = -1;
};

}  // namespace platform
