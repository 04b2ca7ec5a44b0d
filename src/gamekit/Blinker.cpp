/*
 * Blinks a sprite with one endless routine that onEnable restarts after each deactivation. The
 * routine derives its next colour from the renderer's current one, so it keeps no phase of its
 * own.
 */
#include "src/gamekit/Blinker.h"

#include "platform/core/Console.h"
#include "platform/core/SceneObject.h"

namespace Games {

namespace {
bool sameColor(platform::Color a, platform::Color b) {
  // Compares squared distance, so colours within about 0.00001 count as equal despite float
  // rounding.
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
}  // namespace

bool Blinker::findRenderer() {
  if (!blinkerRenderer) blinkerRenderer = getComponent<platform::SpriteRenderer>();
  return static_cast<bool>(blinkerRenderer);
}

void Blinker::start() { findRenderer(); }

void Blinker::onEnable() {
  if (!findRenderer())
    platform::Console::warning("Blinker on " + sceneObject().name() + " has no sprite renderer to blink", this);
  if (!needsReactivation) return;
  needsReactivation = false;
  // The old routine must go first, or two would toggle the same sprite.
  stopRoutine(mainRoutine);
  if (blinkerRenderer) blinkerRenderer->setColor(fullColor);
  mainRoutine = startRoutine(blinkRoutine());
}

void Blinker::onDisable() { needsReactivation = true; }

void Blinker::update() {
  if (hideAfterDisplay && !blink && blinkerRenderer) blinkerRenderer->setColor(platform::Color::clear());
}

void Blinker::onDestroy() {
  blinkerActive = false;
  stopRoutine(mainRoutine);
}

platform::Routine Blinker::blinkRoutine() {
  while (blinkerActive) {
    if (!blink) {
      // Yielding here keeps the loop from spinning forever while blink is off.
      co_yield platform::waitForEndOfFrame();
      continue;
    }
    // Without a renderer the routine keeps its pace, so one assigned later blinks in step.
    if (blinkerRenderer)
      blinkerRenderer->setColor(sameColor(blinkerRenderer->color(), fullColor) ? blinkColor : fullColor);
    co_yield platform::waitForSeconds(blinkDuration);
  }
}

}  // namespace Games
