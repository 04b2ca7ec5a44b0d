/*
 * Wires a sprite button to its object's pointer component in awake and restores the default cursor
 * when the pointer leaves.
 */
#include "src/shell/buttons/InterfaceButton.h"

#include "platform/app/Cursor.h"
#include "platform/ui/Image.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/events/MouseEventProccessor.h"

namespace shell {

void InterfaceButton::awake() {
  // The toolkit's own button handles an interface image.
  if (getComponent<platform::Image>()) return;
  auto& system = common::GetOrAddComponent<events::MouseEventSystem>(sceneObject());
  // Set only on this path: on an object with an image the method has already returned, so derived
  // code cannot count on mEventSystem being there.
  mEventSystem = &system;
  system.MouseEvent.subscribe(this, &InterfaceButton::HandleMouseEvent);
  events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
}

void InterfaceButton::HandleMouseEvent(platform::SceneObject*, events::MouseEventType type) {
  if (type == events::MouseEventType::EXIT) platform::app::Cursor::current().setDefault();
}

}  // namespace shell
