#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "src/events/MouseEventType.h"

namespace VyrUtils::Characters {

// A physics character moved left and right within bounds by keys or on-screen arrows, with a
// capped upward thrust, that reports what it runs into.
class RocketChar : public platform::Component {
 public:
  // Raised on every collision, with the other collider and the collision.
  platform::Event<RocketChar&, platform::Collider2D&, const platform::Collision2D&> RocketCharHit;
  // Raised when the character enters a trigger, unless the trigger is an exception.
  platform::Event<RocketChar&, platform::Collider2D&> RocketCharTriggered;

  // A trigger whose object name contains one of these raises nothing (the arrow buttons).
  std::vector<std::string> exceptioNames{"Arrow"};
  bool canMove = true;
  float minX = 0;
  float maxX = 0;
  platform::Ref<platform::SceneObject> leftArrow;
  platform::Ref<platform::SceneObject> rightArrow;
  float horizontalSpeed = 0.5f;
  float jumpMaxForce = 500;
  platform::Ref<platform::Rigidbody2D> body;

  bool GoLeft() const { return goLeft; }
  bool GoRight() const { return goRight; }

  // One step of a physics step each, when movement is allowed and stays within the bounds.
  void moveLeft();
  void moveRight();
  // Thrust up towards the speed that jumpMaxForce gives in one physics step, never beyond it.
  void addJump();

  void awake() override;
  void onTriggerEnter2D(platform::Collider2D& other) override;
  void onCollisionEnter2D(const platform::Collision2D& collision) override;

 protected:
  void fixedUpdate() override;

 private:
  void watchArrow(const platform::Ref<platform::SceneObject>& arrow, bool left);
  void handleArrow(bool left, events::MouseEventType type);
  // Reports a missing body once.
  bool hasBody();

  bool goLeft = false;
  bool goRight = false;
  bool reportedNoBody_ = false;
};

}  // namespace VyrUtils::Characters
