#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "src/events/MouseEventType.h"

namespace VyrUtils::Characters {

// Moves its object in the plane, within bounds, while arrow keys, W, A, S, D or on-screen arrow
// buttons are held.
class ArrowKeyMover : public platform::Component {
 public:
  bool canMove = true;
  bool canMoveUp = false;
  bool canMoveDown = false;
  bool canMoveRight = false;
  bool canMoveLeft = false;
  float horizontalSpeed = 0;
  float verticalSpeed = 0;
  float minX = 0;
  float maxX = 0;
  float minY = 0;
  float maxY = 0;
  platform::Ref<platform::Collider2D> upArrow;
  platform::Ref<platform::Collider2D> downArrow;
  platform::Ref<platform::Collider2D> leftArrow;
  platform::Ref<platform::Collider2D> rightArrow;

  bool GoLeft() const { return goLeft; }
  bool GoRight() const { return goRight; }
  bool GoUp() const { return goUp; }
  bool GoDown() const { return goDown; }

  // One step each, when movement that way is allowed; a step that would pass its bound is not made.
  void moveLeft();
  void moveRight();
  void moveUp();
  void moveDown();

  void start() override;
  void update() override;

 private:
  void watchArrow(const platform::Ref<platform::Collider2D>& arrow, bool ArrowKeyMover::*flag);

  bool goLeft = false;
  bool goRight = false;
  bool goUp = false;
  bool goDown = false;
};

}  // namespace VyrUtils::Characters
