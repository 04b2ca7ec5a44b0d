#pragma once

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/MouseEventType.h"
#include "src/shell/buttons/InterfaceButton.h"

namespace chapters {

// A main-menu button named "intro" (the intro movie) or "capN" (chapter N's screen).
class CapButton : public shell::InterfaceButton {
 public:
  platform::Ref<events::MouseEventSystem> mouseEventSystem;
  // Set by the main menu: the intro movie is stored with the app.
  static inline bool isIntroOffline = false;

  void HandleMouseEvent(platform::SceneObject* target, events::MouseEventType type);
  void openCap();

  void start() override;
};

}  // namespace chapters
