/*
 * Disables the 2D colliders present at awake; ones added later are untouched.
 */
#include "src/events/NoCollider.h"

#include "platform/physics/Collider2D.h"

namespace events {

void NoCollider::awake() {
  for (auto* collider : getComponents<platform::Collider2D>()) collider->setEnabled(false);
}

}  // namespace events
