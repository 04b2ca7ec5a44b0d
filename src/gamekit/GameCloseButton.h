#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"

namespace Scripts::Interface {

// The close button of a game scene: a click on it, or Escape, goes back to the main menu once.
class GameCloseButton : public platform::Component {
 public:
  // Until the first accepted exit.
  bool canExit = true;

  void start() override;
  void update() override;

 protected:
  void handleCloseGame(platform::SceneObject* target, events::MouseEventType type);
  // Ignored while a scene load is pending, which leaves canExit as it was.
  virtual void doExit();
};

}  // namespace Scripts::Interface
