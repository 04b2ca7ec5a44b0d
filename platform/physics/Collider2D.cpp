/*
 * Holds what the collider shapes share: offset, trigger flag, lazy fitting to the sprite and
 * registration with the physics world. Getters and awake() fit first, and changes reach the world
 * only while the collider has one.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void Collider2D::setIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  if (world_) world_->refreshCollider(*this, true);
}

Vec2 Collider2D::offset() const {
  ensureFitted();
  return offset_;
}

void Collider2D::setOffset(Vec2 offset) {
  offsetSet_ = true;
  offset_ = offset;
  geometryChanged();
}

void Collider2D::ensureFitted() const {
  if (fitted_) return;
  // Set before fitting, so a getter called from fitToSprite() does not start it again. Fitting
  // happens once; a sprite changed later is not followed.
  fitted_ = true;
  // Fitting writes only the values that were never set, so a const read may trigger it.
  const_cast<Collider2D*>(this)->fitToSprite();
}

std::optional<Bounds> Collider2D::spriteBounds() const {
  auto* renderer = getComponent<SpriteRenderer>();
  if (!renderer || !renderer->sprite()) return std::nullopt;
  Bounds b = renderer->sprite()->localBounds();
  // Flipping mirrors the centre about the object's origin, 0.5 becoming -0.5; the size stays the
  // same.
  if (renderer->flipX()) b.center.x = -b.center.x;
  if (renderer->flipY()) b.center.y = -b.center.y;
  return b;
}

void Collider2D::fitOffset(const Bounds& sprite) {
  if (!offsetSet_) offset_ = sprite.center.xy();
}

void Collider2D::geometryChanged() {
  if (world_) world_->refreshCollider(*this, false);
}

void Collider2D::awake() { ensureFitted(); }

void Collider2D::onEnable() { Engine::current().service<physics::PhysicsWorld>().addCollider(*this); }

void Collider2D::onDisable() {
  if (world_) world_->removeCollider(*this);
}

}  // namespace platform
