/*
 * Turns held keys and on-screen buttons into bounded steps of the object's position. start
 * subscribes to the buttons that are set, and their events switch one flag each. update reads
 * those flags beside the keys and calls the move methods, which check permissions and bounds
 * themselves, so outside callers get the same limits.
 */
#include "src/gamekit/characters/ArrowKeyMover.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/events/MouseEventSystem.h"

namespace VyrUtils::Characters {

using platform::Input;
using platform::KeyCode;

void ArrowKeyMover::start() {
  watchArrow(upArrow, &ArrowKeyMover::goUp);
  watchArrow(downArrow, &ArrowKeyMover::goDown);
  watchArrow(leftArrow, &ArrowKeyMover::goLeft);
  watchArrow(rightArrow, &ArrowKeyMover::goRight);
}

// The member pointer picks the flag this button drives, so one handler serves all four. An unset
// arrow is skipped and leaves its direction to the keys.
void ArrowKeyMover::watchArrow(const platform::Ref<platform::Collider2D>& arrow, bool ArrowKeyMover::*flag) {
  if (!arrow) return;
  platform::SceneObject& button = arrow->sceneObject();
  button.setActive(true);
  common::GetOrAddComponent<events::MouseEventSystem>(button).MouseEvent.subscribe(
      this, [this, flag](platform::SceneObject*, events::MouseEventType type) {
        if (type == events::MouseEventType::DOWN)
          this->*flag = true;
        else if (type == events::MouseEventType::UP)
          this->*flag = false;
      });
}

// The directions are tested independently, so left and right held together step both ways and
// cancel out unless a bound or permission stops one.
void ArrowKeyMover::update() {
  if (Input::getKey(KeyCode::LEFT_ARROW) || Input::getKey(KeyCode::A) || goLeft) moveLeft();
  if (Input::getKey(KeyCode::RIGHT_ARROW) || Input::getKey(KeyCode::D) || goRight) moveRight();
  if (Input::getKey(KeyCode::UP_ARROW) || Input::getKey(KeyCode::W) || goUp) moveUp();
  if (Input::getKey(KeyCode::DOWN_ARROW) || Input::getKey(KeyCode::S) || goDown) moveDown();
  // A finger that slides off its button is released elsewhere, where the button hears no UP.
  if (Input::getMouseButtonUp(0) || Input::getMouseButtonUp(1)) goLeft = goRight = goUp = goDown = false;
}

void ArrowKeyMover::moveLeft() {
  if (!canMove || !canMoveLeft) return;
  platform::Vec3 p = transform().position();
  p.x -= horizontalSpeed * static_cast<float>(platform::Time::deltaTime());
  // The step is dropped, not shortened: with minX 0, x 0.05 and a step of 0.1, the object stays at
  // 0.05. Landing exactly on the bound is allowed.
  if (p.x < minX) return;
  transform().setPosition(p);
}

void ArrowKeyMover::moveRight() {
  if (!canMove || !canMoveRight) return;
  platform::Vec3 p = transform().position();
  p.x += horizontalSpeed * static_cast<float>(platform::Time::deltaTime());
  // Only maxX is tested, so an object placed left of minX can still walk back in.
  if (p.x > maxX) return;
  transform().setPosition(p);
}

void ArrowKeyMover::moveUp() {
  // The four direction permissions start out false, so canMove alone moves nothing.
  if (!canMove || !canMoveUp) return;
  platform::Vec3 p = transform().position();
  p.y += verticalSpeed * static_cast<float>(platform::Time::deltaTime());
  if (p.y > maxY) return;
  transform().setPosition(p);
}

void ArrowKeyMover::moveDown() {
  if (!canMove || !canMoveDown) return;
  platform::Vec3 p = transform().position();
  p.y -= verticalSpeed * static_cast<float>(platform::Time::deltaTime());
  if (p.y < minY) return;
  transform().setPosition(p);
}

}  // namespace VyrUtils::Characters
