/*
 * Opens url on a CLICK from the object's MouseEventSystem. Unlike a link built at the click, url
 * is filled when the button is constructed, so later setting changes do not reach it.
 */
#include "src/shell/buttons/SiteButton.h"

#include "platform/app/Application.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/events/MouseEventSystem.h"

namespace shell {

void SiteButton::start() {
  common::GetOrAddComponent<events::MouseEventSystem>(sceneObject())
      .MouseEvent.subscribe(this, &SiteButton::SiteButton_MouseEvent);
}

void SiteButton::SiteButton_MouseEvent(platform::SceneObject*, events::MouseEventType type) {
  if (type == events::MouseEventType::CLICK) platform::app::Application::current().openURL(url);
}

}  // namespace shell
