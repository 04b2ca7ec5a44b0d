#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/render/SpriteRenderer.h"

namespace Games {

// Makes a sprite alternate between two colours while `blink` is on. Every activation of its object
// starts the blink again from the full colour.
class Blinker : public platform::Component {
 public:
  platform::Color fullColor = platform::Color::white();
  platform::Color blinkColor{1, 1, 1, 0.8f};
  // Seconds between two colour changes.
  float blinkDuration = 0.3f;
  bool blink = false;
  // While `blink` is off the sprite is kept fully transparent.
  bool hideAfterDisplay = false;
  // The renderer of the blinker's own object when not set.
  platform::Ref<platform::SpriteRenderer> blinkerRenderer;

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onDestroy() override;

 private:
  // Takes the object's own renderer when none is set; false when there is none at all.
  bool findRenderer();
  platform::Routine blinkRoutine();

  platform::RoutineHandle mainRoutine;
  bool blinkerActive = true;
  bool needsReactivation = true;
};

}  // namespace Games
