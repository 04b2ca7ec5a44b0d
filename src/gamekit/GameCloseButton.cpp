/*
 * Subscribes to the object's pointer events at start and polls Escape each frame; both ways end in
 * doExit, which loads the menu scene.
 */
#include "src/gamekit/GameCloseButton.h"

#include "platform/input/Input.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/events/MouseEventSystem.h"
#include "src/shell/Navigator.h"

namespace Scripts::Interface {

void GameCloseButton::start() {
  common::GetOrAddComponent<events::MouseEventSystem>(sceneObject())
      .MouseEvent.subscribe(this, &GameCloseButton::handleCloseGame);
}

void GameCloseButton::update() {
  if (platform::Input::getKeyDown(platform::KeyCode::ESCAPE)) doExit();
}

void GameCloseButton::handleCloseGame(platform::SceneObject* /*target*/, events::MouseEventType type) {
  // The handler receives the other pointer events too, so the DOWN and UP around a click must not
  // trigger the exit.
  if (type == events::MouseEventType::CLICK) doExit();
}

void GameCloseButton::doExit() {
  if (!canExit) return;
  shell::Navigator& navigator = shell::Navigator::getInstance();
  if (navigator.isLoading()) return;
  navigator.LoadLevel("Interface");
  // Cleared only after the load was requested, so later clicks are ignored.
  canExit = false;
}

}  // namespace Scripts::Interface
