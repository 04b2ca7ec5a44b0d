#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;

namespace platform {

class Collider2D;
namespace physics {
class PhysicsWorld;
}

enum class RigidbodyType2D { DYNAMIC, KINEMATIC, STATIC };
enum class ForceMode2D { FORCE, IMPULSE };

// A body that the physics step moves; the colliders on its object move with it. The step writes
// the body's position and rotation back to the object's transform, and a change of the transform
// moves the body. Values set while the body is not live are kept and applied when it becomes live.
class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType() const { return type_; }
  void setBodyType(RigidbodyType2D type);

  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  // Degrees, counter-clockwise; not wrapped.
  float rotation() const;
  // Turns the body and its object at once.
  void setRotation(float degrees);
  Vec2 position() const;

  // The body travels to these in the next physics step, pushing what is in its way.
  void moveRotation(float degrees);
  void movePosition(Vec2 position);

  float mass() const { return mass_; }
  void setMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  // A force acts over the next step; an impulse changes the velocity at once.
  void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::FORCE);

  void onEnable() final;
  void onDisable() final;

 private:
  friend class physics::PhysicsWorld;

  RigidbodyType2D type_ = RigidbodyType2D::DYNAMIC;
  Vec2 velocity_;
  float angularVelocity_ = 0;
  float mass_ = 1;
  float gravityScale_ = 1;
  std::optional<Vec2> targetPosition_;
  std::optional<float> targetRotation_;

  // Owned by the physics world while the body is live.
  physics::PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider2D*> colliders_;
  Mat4 syncedMatrix_;
  Vec2 writtenPosition_;
  float writtenAngle_ = 0;
  Vec2 savedVelocity_;
  float savedAngularVelocity_ = 0;
  int slot_ = -1;
};

}  // namespace platform
