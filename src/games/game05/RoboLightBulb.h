#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "src/visual/ObjectSequence.h"

namespace Games::Game5 {

// One numbered bulb of the robot: lit with its number, or a dark gap that may blink.
class RoboLightBulb : public platform::Component {
 public:
  static constexpr double BLINK_SECONDS = 0.2;
  static constexpr float BLINK_ALPHA = 0.5f;
  static constexpr double MOVE_SECONDS = 0.5;
  enum Light : uint32_t { LIT = 0, DARK = 1 };

  // Child 0 lit, child 1 dark; the dark child's sprite is the one that blinks.
  platform::Ref<VyrUtils::Visual::ObjectSequence> lightBulb;
  // Child index = number.
  platform::Ref<VyrUtils::Visual::ObjectSequence> Number;

  void Show();
  // A dark gap; with `invisible` the bulb goes altogether.
  void Hide(bool invisible);
  void Blink();
  void StopBlink();
  // Flies to `target` and goes when it gets there.
  void Move(const platform::Transform& target);

  bool IsHidden() const { return isHidden; }
  bool IsBlinking() const { return bulbTween.isActive(); }
  // The number it shows, or would show once lit.
  int NumberShown() const;
  platform::SpriteRenderer* DarkRenderer() const;

 private:
  platform::Tween bulbTween;
  bool isHidden = false;
};

}  // namespace Games::Game5
