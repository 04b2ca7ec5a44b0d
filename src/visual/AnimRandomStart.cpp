/*
 * Switches the animator off on awake, draws a whole-second delay and switches it on again from a
 * routine. With limits 2 and 5 the delay is 2, 3 or 4 seconds.
 */
#include "src/visual/AnimRandomStart.h"

#include "platform/core/Console.h"
#include "platform/core/Random.h"

namespace VyrUtils::Visual {

void AnimRandomStart::awake() {
  if (!AnimationControler) {
    platform::Console::error("AnimRandomStart(" + sceneObject().name() + ") has no animator to start", this);
    return;
  }
  AnimationControler->setEnabled(false);
  ActualStartTime = platform::Random::range(MinStartTime, MaxStartTime);
  startRoutine(startAfterDelay());
}

platform::Routine AnimRandomStart::startAfterDelay() {
  co_yield platform::waitForSeconds(ActualStartTime);
  // Checked again because the animator may have gone during the wait.
  if (AnimationControler) AnimationControler->setEnabled(true);
}

}  // namespace VyrUtils::Visual
