#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/RaycastHit2D.h"

namespace platform {
class Collider2D;
class Rigidbody2D;
}  // namespace platform

namespace platform::physics {

// The engine's 2D physics world: a Box2D world holding the live colliders and bodies, stepped in
// the fixed-step phase, after which it raises the contact callbacks.
class PhysicsWorld : public EngineService {
 public:
  static constexpr float GRAVITY_Y = -9.81f;
  static constexpr float MAX_RAY_DISTANCE = 1e6f;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  // Brings bodies and colliders up to date with transforms changed since the last call; only
  // those under a changed transform are looked at.
  void syncTransforms();
  void fixedStep(float dt);

  Collider2D* overlapPoint(Vec2 point);
  void overlapPointAll(Vec2 point, std::vector<Collider2D*>& out);
  RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance);
  void raycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit2D>& out);

  // Called by the components.
  void addCollider(Collider2D& collider);
  void removeCollider(Collider2D& collider);
  // After a geometry change; `recreate` also renews the fixtures (a trigger flag change).
  void refreshCollider(Collider2D& collider, bool recreate);
  void addBody(Rigidbody2D& body);
  void removeBody(Rigidbody2D& body);
  void bodyTypeChanged(Rigidbody2D& body);
  void updateMass(Rigidbody2D& body);
  // Puts the body where its transform now is, at `angle` (radians) when given, otherwise at the
  // transform's angle taken the short way round from the body's current one.
  void teleport(Rigidbody2D& body, std::optional<float> angle = {});

  size_t colliderCount() const { return colliders_.size(); }
  b2World& box2d() { return world_; }

 private:
  // Members know their slot, so leaving a list is O(1).
  template <class T>
  static void addMember(std::vector<T*>& list, T& member);
  template <class T>
  static void removeMember(std::vector<T*>& list, T& member);
  void attach(Collider2D& collider);
  void detach(Collider2D& collider);
  void rebuildShapes(Collider2D& collider, const Mat4& matrix, bool recreate);
  void teleport(Rigidbody2D& body, const Mat4& matrix, std::optional<float> angle);
  void destroyFixtures(Collider2D& collider);
  void writeBack();
  void startMoves(float dt);
  void finishMoves();
  // Bodies and colliders whose objects sit at or below `moved`, into movedBodies_ and movedColliders_.
  void collectMoved(const Transform& moved);

  // What of the world lives on one object.
  struct Members {
    std::vector<Collider2D*> colliders;
    std::vector<Rigidbody2D*> bodies;
    bool empty() const { return colliders.empty() && bodies.empty(); }
  };
  template <class T>
  void track(const Transform& t, std::vector<T*> Members::*list, T& member);
  template <class T>
  void untrack(const Transform& t, std::vector<T*> Members::*list, T& member);

  Engine& engine_;
  Engine::HookId hook_ = 0;
  b2World world_;
  ContactTracker contacts_;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::unordered_map<const Transform*, Members> members_;
  std::vector<Transform*> changed_;
  std::vector<const Transform*> walk_;
  std::vector<Rigidbody2D*> movedBodies_;
  std::vector<Collider2D*> movedColliders_;
  std::vector<ColliderShape> scratch_;
  std::vector<Collider2D*> pointHits_;
};

}  // namespace platform::physics
