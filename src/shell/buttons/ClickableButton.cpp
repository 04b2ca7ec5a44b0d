/*
 * Subscribes an empty handler to the object's pointer events, one end of frame after start, adding
 * the pointer component if it is missing.
 */
#include "src/shell/buttons/ClickableButton.h"

#include "src/common/components/GetOrAddComponent.h"
#include "src/events/MouseEventSystem.h"

namespace shell {

void ClickableButton::start() { startRoutine(subscribeAtEndOfFrame()); }

platform::Routine ClickableButton::subscribeAtEndOfFrame() {
  co_yield platform::waitForEndOfFrame();
  common::GetOrAddComponent<events::MouseEventSystem>(sceneObject())
      .MouseEvent.subscribe(this, &ClickableButton::ClickableButtonTrigger);
}

// Empty on purpose: being subscribed is the whole effect.
void ClickableButton::ClickableButtonTrigger(platform::SceneObject*, events::MouseEventType) {}

}  // namespace shell
