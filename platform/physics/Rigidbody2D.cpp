/*
 * Bridges the component's settings and the Box2D body that the physics world creates for it.
 * Velocity, mass and gravity scale are kept in fields and also passed on while a body exists;
 * velocity and pose are read from the body when there is one. Angles are degrees here and radians
 * in Box2D, so they are converted at each crossing.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
// Callers run this before they store anything, so a rejected value leaves the old state in place.
void requireFinite(float v, const char* what) {
  if (!std::isfinite(v)) throw std::invalid_argument(std::string("Rigidbody2D ") + what + " must be finite");
}
}  // namespace

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  if (type == type_) return;
  type_ = type;
  if (body_) world_->bodyTypeChanged(*this);
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
  requireFinite(velocity.x, "velocity");
  requireFinite(velocity.y, "velocity");
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * RAD_TO_DEG : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  requireFinite(degreesPerSecond, "angular velocity");
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * DEG_TO_RAD);
}

float Rigidbody2D::rotation() const {
  if (body_) return body_->GetAngle() * RAD_TO_DEG;
  // Without a body the angle is that of the turned x axis, so it lies within -180 to 180. A live
  // body counts full turns: one turned by 450 degrees reads 450, while the transform alone reads
  // 90.
  Vec3 x = transform().rotation() * Vec3{1, 0, 0};
  return std::atan2(x.y, x.x) * RAD_TO_DEG;
}

void Rigidbody2D::setRotation(float degrees) {
  requireFinite(degrees, "rotation");
  Transform& t = transform();
  Vec3 e = t.eulerAngles();
  t.setRotation(Quat::euler(e.x, e.y, degrees));
  // The angle is passed explicitly because the transform cannot hold full turns; 450 would
  // otherwise arrive as 90.
  if (body_) world_->teleport(*this, degrees * DEG_TO_RAD);
}

Vec2 Rigidbody2D::position() const {
  if (!body_) return transform().position().xy();
  b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

void Rigidbody2D::moveRotation(float degrees) {
  requireFinite(degrees, "rotation");
  // Only records the target; neither the body nor the transform moves here.
  targetRotation_ = degrees;
}

void Rigidbody2D::movePosition(Vec2 position) {
  requireFinite(position.x, "position");
  requireFinite(position.y, "position");
  targetPosition_ = position;
}

void Rigidbody2D::setMass(float mass) {
  if (!std::isfinite(mass) || mass <= 0) throw std::invalid_argument("Rigidbody2D mass must be positive");
  mass_ = mass;
  if (body_) world_->updateMass(*this);
}

void Rigidbody2D::setGravityScale(float scale) {
  requireFinite(scale, "gravity scale");
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
  requireFinite(force.x, "force");
  requireFinite(force.y, "force");
  // Without a body the force is dropped, not kept for later as a velocity is.
  if (!body_) return;
  if (mode == ForceMode2D::IMPULSE)
    body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  else
    body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::onEnable() { Engine::current().service<physics::PhysicsWorld>().addBody(*this); }

void Rigidbody2D::onDisable() {
  if (world_) world_->removeBody(*this);
}

}  // namespace platform
