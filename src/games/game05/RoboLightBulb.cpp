/*
 * Switches one bulb between its lit child with a number and its dark child. Hide can leave a dark
 * gap in sight, which Blink then fades until StopBlink; Move ends by hiding the whole object.
 */
#include "src/games/game05/RoboLightBulb.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/ValueTweens.h"

namespace Games::Game5 {

void RoboLightBulb::Show() {
  isHidden = false;
  Number->sceneObject().setActive(true);
  lightBulb->CurrentChildIndex(LIT);
}

void RoboLightBulb::Hide(bool invisible) {
  sceneObject().setActive(!invisible);
  isHidden = true;
  Number->sceneObject().setActive(false);
  lightBulb->CurrentChildIndex(DARK);
}

void RoboLightBulb::Blink() {
  auto* dark = DarkRenderer();
  if (!dark) return;
  bulbTween = platform::tweenAlpha(*dark, BLINK_ALPHA, BLINK_SECONDS)
                  .setLoops(platform::Tween::INFINITE_LOOPS, platform::LoopType::YOYO);
}

void RoboLightBulb::StopBlink() {
  // The fade can stop at an alpha between BLINK_ALPHA and 1, so the tint is put back to full
  // white.
  bulbTween.kill(false);
  if (auto* dark = DarkRenderer()) dark->setColor({1, 1, 1, 1});
}

void RoboLightBulb::Move(const platform::Transform& target) {
  platform::tweenPosition(transform(), target.position(), MOVE_SECONDS).onComplete([this] { Hide(true); });
}

// Hide switches the number off but leaves its index alone, so a gap still tells which number
// belongs there.
int RoboLightBulb::NumberShown() const { return static_cast<int>(Number->CurrentChildIndex()); }

platform::SpriteRenderer* RoboLightBulb::DarkRenderer() const {
  if (!lightBulb || lightBulb->children.size() <= DARK || !lightBulb->children[DARK]) return nullptr;
  return lightBulb->children[DARK]->getComponent<platform::SpriteRenderer>();
}

}  // namespace Games::Game5
