#include "platform/physics/Collider2D.h"
#include "src/events/NoCollider.h"

namespace events {

void NoCollider::awake() {
  for (auto* collider : getComponents<platform::Collider2D>()) collider->setEnabled(false);
}

}  // namespace events
