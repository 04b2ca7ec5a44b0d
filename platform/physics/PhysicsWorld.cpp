/*
 * Keeps a Box2D world in step with the scene: live colliders and rigidbodies get fixtures and
 * bodies, and simulated poses go back to the transforms. Members are indexed by transform, so a
 * changed transform leads to the members on it and on its descendants. Queries bring in pending
 * transform changes first, as the fixed step does. Each member remembers the matrix it was last
 * placed with, and a sync skips those whose matrix is unchanged, so code that places a member must
 * update that matrix too.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/FixtureShapes.h"
#include "platform/physics/QueryCallbacks.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform::physics {

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

b2BodyType toB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::DYNAMIC: return b2_dynamicBody;
    case RigidbodyType2D::KINEMATIC: return b2_kinematicBody;
    case RigidbodyType2D::STATIC: break;
  }
  return b2_staticBody;
}

// Compares bytes, so 0 and -0 count as different; that costs at most a needless placement.
bool sameMatrix(const Mat4& a, const Mat4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }

// Same rotation, scale and shear in the plane: only the translation may differ.
bool samePlaneShape(const Mat4& a, const Mat4& b) {
  return a.m[0] == b.m[0] && a.m[1] == b.m[1] && a.m[4] == b.m[4] && a.m[5] == b.m[5];
}

struct Pose {
  b2Vec2 position;
  float angle;
};

// A body sits at its object's world position, turned by the object's rotation about z; scale
// and shear stay in the shapes.
Pose poseOf(const Transform& t, const Mat4& m) {
  Vec3 x = t.rotation() * Vec3{1, 0, 0};
  return {{m.m[12], m.m[13]}, std::atan2(x.y, x.x)};
}

// Takes the body's position off the object's origin and turns everything back by the body's angle.
// For an object scaled by 2 and turned 90 degrees, the world x axis (0, 2) becomes (2, 0): the
// turn stays in the body and the scale in the shape. The body must already be in its new pose when
// this is called.
ShapeFrame frameOf(const Mat4& m, const b2Body& body) {
  const b2Transform& xf = body.GetTransform();
  auto toBody = [&](float x, float y) { return fromB2(b2MulT(xf.q, b2Vec2(x, y))); };
  ShapeFrame f;
  f.xAxis = toBody(m.m[0], m.m[1]);
  f.yAxis = toBody(m.m[4], m.m[5]);
  f.origin = toBody(m.m[12] - xf.p.x, m.m[13] - xf.p.y);
  return f;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), world_(b2Vec2(0, GRAVITY_Y)) {
  // Whatever joins later is placed from its transform as it joins.
  Transform::takeChanged(changed_);
  world_.SetContactListener(&contacts_);
  // The hook captures this, so the destructor has to remove it before the world goes away.
  hook_ = engine_.addFrameHook(FramePhase::FIXED_STEP,
                               [this] { fixedStep(static_cast<float>(engine_.timeState().fixedDeltaTime)); });
}

PhysicsWorld::~PhysicsWorld() {
  engine_.removeFrameHook(hook_);
  world_.SetContactListener(nullptr);
  // The engine disables every component before its services go; this only guards stray ones.
  for (auto* c : colliders_) {
    c->world_ = nullptr;
    c->body_ = nullptr;
    c->fixtures_.clear();
  }
  for (auto* b : bodies_) {
    b->world_ = nullptr;
    b->body_ = nullptr;
  }
}

// ---------------------------------------------------------------- membership

template <class T>
void PhysicsWorld::addMember(std::vector<T*>& list, T& member) {
  // The slot is the member's index in the list, which lets removal work without a search.
  member.slot_ = static_cast<int>(list.size());
  list.push_back(&member);
}

// Fills the gap with the last member, so removal takes constant time but does not keep the order.
// Removing slot 1 of 4 moves the member from slot 3 to slot 1. The slot is set to -1 last because
// the member may itself be the last one, and then the line before writes its old slot back.
template <class T>
void PhysicsWorld::removeMember(std::vector<T*>& list, T& member) {
  auto slot = static_cast<size_t>(member.slot_);
  list[slot] = list.back();
  list[slot]->slot_ = member.slot_;
  list.pop_back();
  member.slot_ = -1;
}

template <class T>
void PhysicsWorld::track(const Transform& t, std::vector<T*> Members::*list, T& member) {
  (members_[&t].*list).push_back(&member);
}

template <class T>
void PhysicsWorld::untrack(const Transform& t, std::vector<T*> Members::*list, T& member) {
  auto it = members_.find(&t);
  if (it == members_.end()) return;
  std::erase(it->second.*list, &member);
  // Dropping the empty entry keeps no key for a transform that has no members left.
  if (it->second.empty()) members_.erase(it);
}

void PhysicsWorld::addCollider(Collider2D& c) {
  c.world_ = this;
  addMember(colliders_, c);
  track(c.transform(), &Members::colliders, c);
  attach(c);
}

void PhysicsWorld::removeCollider(Collider2D& c) {
  detach(c);
  untrack(c.transform(), &Members::colliders, c);
  removeMember(colliders_, c);
  c.world_ = nullptr;
}

// Joins the object's rigidbody if that has a live body, otherwise creates a static body owned by
// the collider. A rigidbody that is not live counts as absent, which removeBody relies on.
void PhysicsWorld::attach(Collider2D& c) {
  Mat4 m = c.transform().localToWorldMatrix();
  Rigidbody2D* rb = c.getComponent<Rigidbody2D>();
  if (rb && rb->body_) {
    c.body_ = rb->body_;
    c.rigidbody_ = rb;
    rb->colliders_.push_back(&c);
  } else {
    Pose pose = poseOf(c.transform(), m);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = pose.position;
    def.angle = pose.angle;
    c.body_ = world_.CreateBody(&def);
    c.ownsBody_ = true;
  }
  // Stored before the shapes are built, so a later refresh starts from the same matrix.
  c.syncedMatrix_ = m;
  rebuildShapes(c, m, true);
}

// Undoes attach but leaves the collider a member of the world, so attach may follow at once to
// move it to another body.
void PhysicsWorld::detach(Collider2D& c) {
  destroyFixtures(c);
  if (c.ownsBody_) {
    world_.DestroyBody(c.body_);
  } else if (Rigidbody2D* rb = c.rigidbody_) {
    std::erase(rb->colliders_, &c);
    updateMass(*rb);
  }
  c.body_ = nullptr;
  c.ownsBody_ = false;
  c.rigidbody_ = nullptr;
  c.shapes_.clear();
}

// Destroying a fixture that touches something makes Box2D call EndContact, which reads the
// collider behind it, so the collider must still be alive here.
void PhysicsWorld::destroyFixtures(Collider2D& c) {
  for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
  c.fixtures_.clear();
}

// Uses the matrix of the last placement, which still matches the body's pose; a move since then is
// left to the next sync.
void PhysicsWorld::refreshCollider(Collider2D& c, bool recreate) { rebuildShapes(c, c.syncedMatrix_, recreate); }

// Takes the cheapest way that works: nothing when the shapes are equal, new geometry in the
// existing fixtures when number and kinds match, otherwise new fixtures. Passing recreate forces
// the last way even for equal shapes. shapes_ and fixtures_ run in parallel by index, which the
// in-place update depends on.
void PhysicsWorld::rebuildShapes(Collider2D& c, const Mat4& m, bool recreate) {
  scratch_.clear();
  c.buildShapes(frameOf(m, *c.body_), scratch_);
  // Filtered before the comparison, so a piece that shrinks to nothing changes the count and its
  // fixture is removed.
  std::erase_if(scratch_, [](const ColliderShape& s) { return !usable(s); });
  if (!recreate && scratch_ == c.shapes_) return;
  bool sameKinds = !recreate && scratch_.size() == c.shapes_.size() &&
                   std::equal(scratch_.begin(), scratch_.end(), c.shapes_.begin(),
                              [](const ColliderShape& a, const ColliderShape& b) { return a.kind == b.kind; });
  if (sameKinds) {
    for (size_t i = 0; i < scratch_.size(); ++i) assign(*c.fixtures_[i], scratch_[i]);
    // Moving the body onto itself refreshes the broad-phase boxes of the changed shapes.
    c.body_->SetTransform(c.body_->GetPosition(), c.body_->GetAngle());
  } else {
    destroyFixtures(c);
    for (const auto& s : scratch_) c.fixtures_.push_back(createFixture(*c.body_, s, c));
  }
  c.shapes_ = scratch_;
  // Changed shapes spread the mass differently, and creating or destroying a fixture makes Box2D
  // recompute the body's mass from densities.
  if (c.rigidbody_) updateMass(*c.rigidbody_);
}

// Starts the body with the velocities kept in the component, which removeBody stores there.
void PhysicsWorld::addBody(Rigidbody2D& rb) {
  Mat4 m = rb.transform().localToWorldMatrix();
  Pose pose = poseOf(rb.transform(), m);
  b2BodyDef def;
  def.type = toB2(rb.type_);
  def.position = pose.position;
  def.angle = pose.angle;
  def.linearVelocity = toB2(rb.velocity_);
  def.angularVelocity = rb.angularVelocity_ * DEG_TO_RAD;
  def.gravityScale = rb.gravityScale_;
  rb.body_ = world_.CreateBody(&def);
  rb.world_ = this;
  rb.syncedMatrix_ = m;
  rb.writtenPosition_ = fromB2(pose.position);
  rb.writtenAngle_ = pose.angle;
  addMember(bodies_, rb);
  track(rb.transform(), &Members::bodies, rb);
  // Colliders that went live before this body sit on static bodies of their own. They are attached
  // again now that rb.body_ is set and attach can find it.
  for (Collider2D* c : rb.getComponents<Collider2D>())
    if (c->world_) {
      detach(*c);
      attach(*c);
    }
  updateMass(rb);
}

// The order matters. The detaches need rb.body_ because they update its mass; it must be null
// before the attaches, or they would choose this body again; and the Box2D body is destroyed once
// nothing sits on it.
void PhysicsWorld::removeBody(Rigidbody2D& rb) {
  rb.velocity_ = fromB2(rb.body_->GetLinearVelocity());
  rb.angularVelocity_ = rb.body_->GetAngularVelocity() * RAD_TO_DEG;
  rb.targetPosition_.reset();
  rb.targetRotation_.reset();
  // Its colliders stay where they are, as static ones.
  auto attached = rb.colliders_;
  for (Collider2D* c : attached) detach(*c);
  b2Body* body = rb.body_;
  rb.body_ = nullptr;
  for (Collider2D* c : attached) attach(*c);
  world_.DestroyBody(body);
  untrack(rb.transform(), &Members::bodies, rb);
  removeMember(bodies_, rb);
  rb.world_ = nullptr;
}

void PhysicsWorld::bodyTypeChanged(Rigidbody2D& rb) {
  rb.body_->SetType(toB2(rb.type_));
  // Box2D recomputes the mass when the type changes, which would replace the mass set on the
  // component.
  updateMass(rb);
}

void PhysicsWorld::updateMass(Rigidbody2D& rb) {
  b2Body& body = *rb.body_;
  if (body.GetType() != b2_dynamicBody) return;
  // The body's mass is set, not taken from the colliders; they only spread it.
  body.ResetMassData();
  b2MassData md;
  body.GetMassData(&md);
  // Scales the inertia by the same ratio as the mass. If the colliders give mass 4 and inertia 8
  // and the component's mass is 2, the inertia becomes 8 * 2 / 4 = 4. Without fixtures it is 0, so
  // contacts and torques do not turn the body.
  md.I = md.mass > 0 && body.GetFixtureList() ? md.I * rb.mass_ / md.mass : 0;
  md.mass = rb.mass_;
  body.SetMassData(&md);
}

void PhysicsWorld::teleport(Rigidbody2D& rb, std::optional<float> angle) {
  teleport(rb, rb.transform().localToWorldMatrix(), angle);
}

void PhysicsWorld::teleport(Rigidbody2D& rb, const Mat4& m, std::optional<float> angle) {
  Pose pose = poseOf(rb.transform(), m);
  float current = rb.body_->GetAngle();
  // Without a given angle, takes the turn nearest to the current one, because a body's angle may
  // exceed a full circle while the transform's does not. In degrees, a body at 370 whose transform
  // reads 20 goes to 380, not back to 20.
  float a = angle ? *angle : current + std::remainder(pose.angle - current, 2 * b2_pi);
  rb.body_->SetTransform(pose.position, a);
  // SetTransform does not wake a sleeping body, which would otherwise hang in its new place.
  if (rb.type_ == RigidbodyType2D::DYNAMIC) rb.body_->SetAwake(true);
  rb.syncedMatrix_ = m;
  for (Collider2D* c : rb.colliders_) {
    // After a plain move the shapes in the body's frame are equal and this returns early; a change
    // of scale gives new ones.
    rebuildShapes(*c, m, false);
    c->syncedMatrix_ = m;
  }
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::syncTransforms() {
  Transform::takeChanged(changed_);
  if (changed_.empty()) return;
  movedBodies_.clear();
  movedColliders_.clear();
  for (const Transform* t : changed_) collectMoved(*t);
  // Bodies first: a body's teleport also places the colliders on it.
  for (Rigidbody2D* rb : movedBodies_) {
    if (!rb->body_) continue;
    Mat4 m = rb->transform().localToWorldMatrix();
    // Equal matrices are common here: the body was just written back by a step, or it was
    // collected twice because both it and a parent changed.
    if (!sameMatrix(m, rb->syncedMatrix_)) teleport(*rb, m, std::nullopt);
  }
  for (Collider2D* c : movedColliders_) {
    if (!c->body_) continue;
    Mat4 m = c->transform().localToWorldMatrix();
    if (sameMatrix(m, c->syncedMatrix_)) continue;
    if (c->ownsBody_ && samePlaneShape(m, c->syncedMatrix_)) {
      // Only carried along: the body takes the new place and keeps its angle, so the shapes in
      // its frame stay exactly as they were.
      c->body_->SetTransform({m.m[12], m.m[13]}, c->body_->GetAngle());
      c->syncedMatrix_ = m;
      continue;
    }
    if (c->ownsBody_) {
      // The body turns first, since the shapes are then built in its new frame.
      Pose pose = poseOf(c->transform(), m);
      c->body_->SetTransform(pose.position, pose.angle);
    }
    rebuildShapes(*c, m, false);
    c->syncedMatrix_ = m;
  }
}

// Moving a parent moves what hangs below it, even where the children were not marked themselves,
// so the whole subtree is searched. The explicit stack is a member and keeps its memory between
// calls.
void PhysicsWorld::collectMoved(const Transform& moved) {
  walk_.assign(1, &moved);
  while (!walk_.empty()) {
    const Transform* t = walk_.back();
    walk_.pop_back();
    if (auto it = members_.find(t); it != members_.end()) {
      movedBodies_.insert(movedBodies_.end(), it->second.bodies.begin(), it->second.bodies.end());
      movedColliders_.insert(movedColliders_.end(), it->second.colliders.begin(), it->second.colliders.end());
    }
    walk_.insert(walk_.end(), t->children().begin(), t->children().end());
  }
}

// Transforms go in first so the step starts from the scene as it is now. Events come last:
// handlers then see the written transforms, and they run outside Step, during which Box2D does not
// allow bodies or fixtures to be created or destroyed.
void PhysicsWorld::fixedStep(float dt) {
  syncTransforms();
  startMoves(dt);
  world_.Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  finishMoves();
  writeBack();
  contacts_.dispatch();
}

// A move travels as a velocity for one step, so the body pushes what it meets, and then lands
// exactly on its target.
void PhysicsWorld::startMoves(float dt) {
  for (Rigidbody2D* rb : bodies_) {
    // Both velocities are saved, but only the one with a target is replaced.
    if (!rb->targetPosition_ && !rb->targetRotation_) continue;
    b2Body& body = *rb->body_;
    rb->savedVelocity_ = fromB2(body.GetLinearVelocity());
    rb->savedAngularVelocity_ = body.GetAngularVelocity();
    // From x = 1 to a target of 2 with dt = 0.02 the velocity is 1 / 0.02 = 50. dt must not be 0.
    if (rb->targetPosition_) body.SetLinearVelocity(toB2((*rb->targetPosition_ - fromB2(body.GetPosition())) / dt));
    // The difference is not wrapped: going from 10 to 370 degrees makes a full turn.
    if (rb->targetRotation_) body.SetAngularVelocity((*rb->targetRotation_ * DEG_TO_RAD - body.GetAngle()) / dt);
  }
}

void PhysicsWorld::finishMoves() {
  for (Rigidbody2D* rb : bodies_) {
    if (!rb->targetPosition_ && !rb->targetRotation_) continue;
    b2Body& body = *rb->body_;
    // A part without a target keeps the result of the simulation.
    b2Vec2 position = rb->targetPosition_ ? toB2(*rb->targetPosition_) : body.GetPosition();
    float angle = rb->targetRotation_ ? *rb->targetRotation_ * DEG_TO_RAD : body.GetAngle();
    body.SetTransform(position, angle);
    // The velocity from before the move returns, so the move leaves no momentum behind.
    if (rb->targetPosition_) body.SetLinearVelocity(toB2(rb->savedVelocity_));
    if (rb->targetRotation_) body.SetAngularVelocity(rb->savedAngularVelocity_);
    rb->targetPosition_.reset();
    rb->targetRotation_.reset();
  }
}

// The transforms written here are marked changed like any other; the next sync finds the bodies'
// own colliders already in place and moves only what hangs below them.
void PhysicsWorld::writeBack() {
  for (Rigidbody2D* rb : bodies_) {
    const b2Body& body = *rb->body_;
    if (body.GetType() == b2_staticBody) continue;
    Vec2 position = fromB2(body.GetPosition());
    float angle = body.GetAngle();
    // A resting body leaves its transform untouched, so it is not marked changed and causes no
    // work in the next sync.
    if (position == rb->writtenPosition_ && angle == rb->writtenAngle_) continue;
    rb->writtenPosition_ = position;
    rb->writtenAngle_ = angle;
    Transform& t = rb->transform();
    // The simulation covers x, y and the turn about z; the object keeps its depth and its tilt
    // about x and y.
    t.setPosition({position.x, position.y, t.position().z});
    Vec3 e = t.eulerAngles();
    t.setRotation(Quat::euler(e.x, e.y, angle * RAD_TO_DEG));
    // Read back from the transform rather than built from the pose, because the next sync compares
    // the bytes and rounding would show up as a move.
    Mat4 m = t.localToWorldMatrix();
    rb->syncedMatrix_ = m;
    for (Collider2D* c : rb->colliders_) c->syncedMatrix_ = m;
  }
}

// ---------------------------------------------------------------- queries

Collider2D* PhysicsWorld::overlapPoint(Vec2 point) {
  syncTransforms();
  PointQuery query(point, nullptr);
  // A box without size at the point; Box2D offers the fixtures whose broad-phase boxes touch it,
  // and these may be larger than the shapes.
  world_.QueryAABB(&query, b2AABB{toB2(point), toB2(point)});
  return query.first;
}

void PhysicsWorld::overlapPointAll(Vec2 point, std::vector<Collider2D*>& out) {
  syncTransforms();
  out.clear();
  PointQuery query(point, &out);
  world_.QueryAABB(&query, b2AABB{toB2(point), toB2(point)});
}

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance) {
  Vec2 d = direction.normalized();
  // Answers a ray that starts inside a collider and also covers a zero direction. This call syncs
  // the transforms, so the ray cast below needs no sync of its own.
  if (Collider2D* inside = overlapPoint(origin)) return {inside, origin, -d, 0};
  if (d == Vec2{} || distance <= 0) return {};
  // An infinite distance has to be cut here, or the end point of the ray would not be finite.
  float length = std::min(distance, MAX_RAY_DISTANCE);
  RayQuery query(origin, d, length, nullptr);
  world_.RayCast(&query, toB2(origin), toB2(origin + d * length));
  return query.first;
}

void PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit2D>& out) {
  Vec2 d = direction.normalized();
  // The hits at the origin go through a separate buffer because they are colliders and have yet to
  // be made into ray hits with distance 0. They come before the hits along the ray.
  overlapPointAll(origin, pointHits_);
  out.clear();
  for (Collider2D* c : pointHits_) out.push_back({c, origin, -d, 0});
  if (d == Vec2{} || distance <= 0) return;
  float length = std::min(distance, MAX_RAY_DISTANCE);
  RayQuery query(origin, d, length, &out);
  world_.RayCast(&query, toB2(origin), toB2(origin + d * length));
}

}  // namespace platform::physics
