/*
 * Turns a debug button into a link to the scene named like its object. awake writes that name on
 * the label and hooks up the click; both the label and the Button are optional.
 */
#include "src/shell/debug/DebugSceneButton.h"

#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/shell/debug/DebugBuildGameEndState.h"

namespace VyrUtils::Interface::DebugUtils {

void DebugSceneButton::awake() {
  auto& transform = sceneObject().transform();
  // Only the first child is looked at for the label.
  if (transform.childCount() > 0)
    if (auto* text = transform.child(0).sceneObject().getComponent<platform::Text>())
      text->setText(sceneObject().name());
  if (auto* button = sceneObject().getComponent<platform::Button>())
    button->onClick.add(this, &DebugSceneButton::doClick);
}

void DebugSceneButton::doClick() {
  // Clears the old result before loading, so an indicator in the next scene leaves its sprite
  // uncoloured.
  DebugBuildGameEndState::lastState = -1;
  // An unknown name is reported by the scene manager and the current scene stays.
  platform::SceneManager::get().loadScene(sceneObject().name());
}

}  // namespace VyrUtils::Interface::DebugUtils
