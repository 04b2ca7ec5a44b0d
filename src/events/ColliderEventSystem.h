/*
 * Lets other code subscribe to an object's 2D contacts, with separate events for triggers and
 * collisions; handlers get this component and the other collider.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
// Named only in references here, so the full type is needed just where a collider is used.
class Collider2D;
}

namespace events {

// Relays the 2D trigger and collision contacts of its object as events.
class ColliderEventSystem : public platform::Component {
 public:
  using ColliderDelegate = platform::Event<ColliderEventSystem&, platform::Collider2D&>;

  ColliderDelegate TriggerEntered;
  ColliderDelegate TriggerExited;
  ColliderDelegate ColliderEntered;
  ColliderDelegate ColliderExited;

  void onTriggerEnter2D(platform::Collider2D& other) override;
  void onTriggerExit2D(platform::Collider2D& other) override;
  void onCollisionEnter2D(const platform::Collision2D& collision) override;
  void onCollisionExit2D(const platform::Collision2D& collision) override;
};

}  // namespace events
