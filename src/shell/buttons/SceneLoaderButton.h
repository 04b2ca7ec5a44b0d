#pragma once

#include <string>

#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"
#include "src/shell/buttons/InterfaceButton.h"

namespace shell {

// Loads a scene when clicked: `sceneToLoad`, or the scene named like its object when that is blank.
class SceneLoaderButton : public InterfaceButton {
 public:
  std::string sceneToLoad;
  bool validate = false;

  void HandleMouseEvent(platform::SceneObject* target, events::MouseEventType type);

  void start() override;
};

}  // namespace shell
