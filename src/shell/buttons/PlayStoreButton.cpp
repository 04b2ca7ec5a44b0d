/*
 * Opens the developer page in answer to a CLICK from the object's MouseEventSystem, which start
 * adds if needed.
 */
#include "src/shell/buttons/PlayStoreButton.h"

#include "platform/app/Application.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/events/MouseEventSystem.h"
#include "src/shell/buttons/MenuLinks.h"

namespace shell {

void PlayStoreButton::start() {
  common::GetOrAddComponent<events::MouseEventSystem>(sceneObject())
      .MouseEvent.subscribe(this, &PlayStoreButton::playButtonPress);
}

void PlayStoreButton::playButtonPress(platform::SceneObject*, events::MouseEventType type) {
  // The address is built at the click, so it follows the settings of that moment.
  if (type == events::MouseEventType::CLICK) platform::app::Application::current().openURL(MenuLinks::developerPage());
}

}  // namespace shell
