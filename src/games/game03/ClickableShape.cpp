#include "src/games/game03/ClickableShape.h"

#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValueTweens.h"

namespace Games::Game3 {

void ClickableShape::Show() { turnCover(0); }

void ClickableShape::Hide() { turnCover(1); }

void ClickableShape::Freeze() { isLocked = true; }

void ClickableShape::ResetShape() {
  isLocked = false;
  Hide();
}

void ClickableShape::turnCover(float alpha) {
  if (!shapeFront) return;
  // A card turned back while it still turns ends where it was last sent.
  platform::TweenRunner::current().kill(*shapeFront);
  platform::tweenAlpha(*shapeFront, alpha, TURN_SECONDS);
}

}  // namespace Games::Game3
