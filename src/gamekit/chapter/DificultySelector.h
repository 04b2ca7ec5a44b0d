#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"

namespace VyrUtils::Interface {

// The scene "DifficultySelector", opened by a play list before its game: the child picks one of
// two difficulties, once, and the play list goes on to the game.
class DificultySelector : public platform::Component {
 public:
  // A choice was made.
  bool clicked = false;
  // The buttons have no pointer component of their own; the selector adds one to each.
  platform::Ref<platform::SceneObject> medieButton;
  platform::Ref<platform::SceneObject> mareButton;

  void start() override;
  // Ignored while a scene load is pending, which leaves `clicked` false. Without a current chapter
  // there is no game to go on to: the main menu follows, with an error.
  void dificultySelect(platform::SceneObject* target, events::MouseEventType type);
};

}  // namespace VyrUtils::Interface
