#pragma once

#include <box2d/box2d.h>

#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"

namespace platform {
class Collider2D;
}

namespace platform::physics {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

// Every fixture carries the collider it was made for.
inline Collider2D* colliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Whether Box2D can take the shape: finite, a real circle, or a polygon with an area.
bool usable(const ColliderShape& shape);
// Puts a new shape of the same kind into an existing fixture.
void assign(b2Fixture& fixture, const ColliderShape& shape);
b2Fixture* createFixture(b2Body& body, const ColliderShape& shape, Collider2D& owner);

}  // namespace platform::physics
