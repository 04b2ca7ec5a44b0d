#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "src/visual/ObjectSequence.h"

namespace Games::Game3 {

// One memory card: a shape kind with two pictures under a cover.
class ClickableShape : public platform::Component {
 public:
  // How long the cover takes to lift or fall.
  static constexpr double TURN_SECONDS = 0.25;

  // The shape kinds, the same on every card; each kind's saved sequence holds its two pictures.
  platform::Ref<VyrUtils::Visual::ObjectSequence> shapeSet;
  // Opaque while the card is face down.
  platform::Ref<platform::SpriteRenderer> shapeFront;
  // Part of a found pair: taps are ignored.
  bool isLocked = false;

  void Show();
  void Hide();
  void Freeze();
  void ResetShape();

 private:
  void turnCover(float alpha);
};

}  // namespace Games::Game3
