#pragma once

#include <box2d/box2d.h>

namespace platform {
class Collider2D;
}

namespace platform::physics {

// Every fixture carries the collider it was made for.
inline Collider2D* colliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

}  // namespace platform::physics
