/*
 * Leaves a running game for the chapter screen, moving the play list's index back first so that it
 * is already set when the navigation event goes out.
 */
#include "src/gamekit/chapter/GameCloseButton.h"

#include <memory>

#include "src/chapters/ActionList.h"
#include "src/chapters/ActionType.h"
#include "src/shell/NavigationEventParams.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"

namespace VyrUtils::Interface {

using Params = shell::NavigationEventParams;

void GameCloseButton::doExit() {
  if (!canExit) return;
  shell::Navigator& navigator = shell::Navigator::getInstance();
  // A press during a load returns before canExit is cleared, so the button can still be used
  // afterwards.
  if (navigator.isLoading()) return;
  canExit = false;
  chapters::ActionList* chapter = chapters::ActionList::currentChapter();
  if (!chapter) {
    navigator.LoadLevel("Interface");
    return;
  }
  // Placeholders before the game are stepped over, so the screen marks the action really played.
  int32_t index = chapter->currentIndex - 1;
  // With three actions and an index of 4, the type is read at 2, the last.
  const auto last = static_cast<int32_t>(chapter->actions.size()) - 1;
  while (index > 0 &&
         chapter->actions[static_cast<size_t>(index > last ? last : index)].type == chapters::ActionType::NONE)
    --index;
  chapter->currentIndex = index < 0 ? 0 : index;
  shell::NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
      std::make_shared<Params>(Params::EventType::START, Params::NavigationTargetType::CAPITOL, ""));
}

}  // namespace VyrUtils::Interface
