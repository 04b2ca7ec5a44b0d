/*
 * Ends the app through CloseApp, reached either by a CLICK from the button's MouseEventSystem or
 * by the Escape key. start makes sure that component exists and subscribes to it, while the key is
 * polled in update and needs no pointer set-up.
 */
#include "src/shell/buttons/InterfaceCloseButton.h"

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/events/MouseEventProccessor.h"

namespace shell {

void InterfaceCloseButton::start() {
  auto& system = common::GetOrAddComponent<events::MouseEventSystem>(sceneObject());
  mouseEventSystem = &system;
  events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
  system.MouseEvent.subscribe(this, &InterfaceCloseButton::HandleMouseEvent);
}

void InterfaceCloseButton::update() {
  if (platform::Input::getKeyDown(platform::KeyCode::ESCAPE)) CloseApp();
}

void InterfaceCloseButton::HandleMouseEvent(platform::SceneObject*, events::MouseEventType type) {
  // Other pointer events, such as entering or leaving, must not quit.
  if (type == events::MouseEventType::CLICK) CloseApp();
}

void InterfaceCloseButton::CloseApp() { platform::app::Application::current().quit(); }

}  // namespace shell
