/*
 * Passes each contact callback to its matching event through relay, which drops contacts that have
 * no collider or no listener.
 */
#include "src/events/ColliderEventSystem.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"

namespace events {

namespace {
void relay(ColliderEventSystem::ColliderDelegate& event, ColliderEventSystem& self, platform::Collider2D* other) {
  // The events hand out a reference, so a null collider must stop here; only the collision
  // callbacks, which pass a pointer from get, can bring one.
  if (other && event.hasSubscribers()) event.raise(self, *other);
}
}  // namespace

void ColliderEventSystem::onTriggerEnter2D(platform::Collider2D& other) { relay(TriggerEntered, *this, &other); }
void ColliderEventSystem::onTriggerExit2D(platform::Collider2D& other) { relay(TriggerExited, *this, &other); }
void ColliderEventSystem::onCollisionEnter2D(const platform::Collision2D& c) {
  relay(ColliderEntered, *this, c.collider.get());
}
void ColliderEventSystem::onCollisionExit2D(const platform::Collision2D& c) {
  relay(ColliderExited, *this, c.collider.get());
}

}  // namespace events
