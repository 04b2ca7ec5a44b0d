/*
 * Settles the scene name in start, then hands it to the Navigator on a CLICK.
 */
#include "src/shell/buttons/SceneLoaderButton.h"

#include <algorithm>
#include <cctype>

#include "src/common/components/GetOrAddComponent.h"
#include "src/events/MouseEventSystem.h"
#include "src/shell/Navigator.h"

namespace shell {

void SceneLoaderButton::start() {
  // An empty name counts as blank too, since all_of is true for an empty range. The cast matters
  // because isspace is undefined for negative char values.
  const bool blank = std::all_of(sceneToLoad.begin(), sceneToLoad.end(),
                                 [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
  if (blank) sceneToLoad = sceneObject().name();
  common::GetOrAddComponent<events::MouseEventSystem>(sceneObject())
      .MouseEvent.subscribe(this, &SceneLoaderButton::HandleMouseEvent);
}

void SceneLoaderButton::HandleMouseEvent(platform::SceneObject*, events::MouseEventType type) {
  if (type == events::MouseEventType::CLICK) Navigator::getInstance().LoadLevel(sceneToLoad);
}

}  // namespace shell
