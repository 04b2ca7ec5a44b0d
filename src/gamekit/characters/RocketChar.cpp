/*
 * Shifts a physics character sideways by setting its position, lifts it by force, and passes
 * contacts on as events. Button events only change goLeft and goRight, which fixedUpdate reads
 * together with the keys. The methods that move the character ask hasBody first, so a missing body
 * stops them without a crash.
 */
#include "src/gamekit/characters/RocketChar.h"

#include "platform/core/Console.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/events/MouseEventSystem.h"

namespace VyrUtils::Characters {

using platform::Input;
using platform::KeyCode;

void RocketChar::awake() {
  body = getComponent<platform::Rigidbody2D>();
  watchArrow(leftArrow, true);
  watchArrow(rightArrow, false);
}

void RocketChar::watchArrow(const platform::Ref<platform::SceneObject>& arrow, bool left) {
  if (!arrow) return;
  arrow->setActive(true);
  common::GetOrAddComponent<events::MouseEventSystem>(*arrow).MouseEvent.subscribe(
      this, [this, left](platform::SceneObject*, events::MouseEventType type) { handleArrow(left, type); });
}

// The button pressed last wins: with left held, pressing right clears goLeft and sets goRight. An
// UP clears only its own side. Keys bypass this, so both keys held call both moves.
void RocketChar::handleArrow(bool left, events::MouseEventType type) {
  bool& self = left ? goLeft : goRight;
  bool& other = left ? goRight : goLeft;
  if (type == events::MouseEventType::DOWN) {
    self = true;
    other = false;
  } else if (type == events::MouseEventType::UP) {
    self = false;
  }
}

bool RocketChar::hasBody() {
  if (body) return true;
  if (!reportedNoBody_) platform::Console::error("RocketChar(" + name() + ") has no 2D rigid body to move", this);
  // Remembered because fixedUpdate asks on every physics step and would repeat the error each
  // time.
  reportedNoBody_ = true;
  return false;
}

void RocketChar::fixedUpdate() {
  if (!hasBody()) return;
  if (Input::getKey(KeyCode::LEFT_ARROW) || Input::getKey(KeyCode::A) || goLeft) moveLeft();
  if (Input::getKey(KeyCode::RIGHT_ARROW) || Input::getKey(KeyCode::D) || goRight) moveRight();
}

void RocketChar::moveLeft() {
  if (!canMove || !hasBody()) return;
  platform::Vec3 p = transform().position();
  // Scaled by the fixed step because fixedUpdate makes the call: speed 0.5 with a step of 0.02 s
  // moves 0.01 units.
  p.x -= horizontalSpeed * static_cast<float>(platform::Time::fixedDeltaTime());
  if (p.x < minX) return;
  transform().setPosition(p);
}

void RocketChar::moveRight() {
  if (!canMove || !hasBody()) return;
  platform::Vec3 p = transform().position();
  p.x += horizontalSpeed * static_cast<float>(platform::Time::fixedDeltaTime());
  if (p.x > maxX) return;
  transform().setPosition(p);
}

void RocketChar::addJump() {
  if (!hasBody()) return;
  // A fall is stopped first, so the thrust does not have to make up for it. This clears sideways
  // velocity too, but not the moves above, which set the position directly.
  if (body->velocity().y < 0) body->setVelocity({0, 0});
  // The force that would bring the body to the capped speed within one step.
  float force = jumpMaxForce - body->velocity().y / static_cast<float>(platform::Time::fixedDeltaTime()) * body->mass();
  // With mass 1, a step of 0.02 s and jumpMaxForce 500, a body rising at 4 gets 500 - 200 = 300,
  // which adds 6 and brings it to 10. At 10 or more the result is not positive and no force is
  // applied, so a faster body is not braked.
  if (force > 0) body->addForce({0, force}, platform::ForceMode2D::FORCE);
}

void RocketChar::onTriggerEnter2D(platform::Collider2D& other) {
  const std::string& otherName = other.name();
  for (const std::string& exception : exceptioNames)
    if (otherName.find(exception) != std::string::npos) return;
  if (RocketCharTriggered.hasSubscribers()) RocketCharTriggered.raise(*this, other);
}

void RocketChar::onCollisionEnter2D(const platform::Collision2D& collision) {
  if (!RocketCharHit.hasSubscribers() || !collision.collider) return;
  RocketCharHit.raise(*this, *collision.collider, collision);
}

}  // namespace VyrUtils::Characters
