/*
 * Turns a click on either button into a stored difficulty and moves the chapter's play list on.
 * Both buttons share one handler, which tells them apart by target; a missing button is logged and
 * the other still works.
 */
#include "src/gamekit/chapter/DificultySelector.h"

#include "platform/core/Statics.h"
#include "src/chapters/ActionList.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/chapter/DificultyLevel.h"
#include "src/shell/Navigator.h"

namespace VyrUtils::Interface {

using Common::Logging::VYRLogger;

namespace {

platform::StaticReset resetLevel{[] { DificultyLevel::SelectedDifficulty = 0; }};

}  // namespace

void DificultySelector::start() {
  for (auto* button : {medieButton.get(), mareButton.get()}) {
    if (!button) {
      VYRLogger::LogError("DificultySelector is missing a difficulty button.", this);
      continue;
    }
    button->addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this, &DificultySelector::dificultySelect);
  }
}

void DificultySelector::dificultySelect(platform::SceneObject* target, events::MouseEventType type) {
  if (type != events::MouseEventType::CLICK || clicked) return;
  shell::Navigator& navigator = shell::Navigator::getInstance();
  if (!navigator.sceneToLoad().empty()) return;
  // Set only after the pending-load check, so a click ignored there does not use up the single
  // choice.
  clicked = true;
  // Written before ProccessAction, so the choice is already in place when the play list moves on.
  DificultyLevel::SelectedDifficulty = target && target == medieButton.get() ? 0 : 1;
  chapters::ActionList* chapter = chapters::ActionList::currentChapter();
  if (!chapter) {
    VYRLogger::LogError("No chapter is current, so there is no game to choose the difficulty of.", this);
    navigator.LoadLevel("Interface");
    return;
  }
  chapter->ProccessAction(true);
}

}  // namespace VyrUtils::Interface
