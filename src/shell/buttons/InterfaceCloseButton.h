#pragma once

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/MouseEventType.h"
#include "src/shell/buttons/InterfaceButton.h"

namespace shell {

// Quits the app when clicked, or when Escape (the back key) is pressed in its scene.
class InterfaceCloseButton : public InterfaceButton {
 public:
  platform::Ref<platform::SpriteRenderer> spriteRenderer;
  platform::Ref<events::MouseEventSystem> mouseEventSystem;

  void HandleMouseEvent(platform::SceneObject* target, events::MouseEventType type);
  static void CloseApp();

  void start() override;
  void update() override;
};

}  // namespace shell
