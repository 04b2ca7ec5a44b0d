/*
 * Shows the current chapter's object and links its elements to the play list. The start step fills
 * the element lists, then selects the element matching the chapter's current action and wires the
 * controls. Clicks change the selection, and playing hands the selected element back to the
 * chapter, which continues from there. The selection is the shared state: the marker follows it
 * and handlePlay reads it.
 */
#include "src/chapters/CapitolInterface.h"

#include <string>

#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "src/chapters/ActionList.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"
#include "src/shell/Navigator.h"

namespace chapters {

using VyrUtils::Common::Logging::VYRLogger;

void CapitolInterface::start() { startStep(); }

// Meant to run once per screen, since the lists are appended to without being cleared and the
// handlers are subscribed anew.
void CapitolInterface::startStep() {
  const int32_t index = ActionList::currentChapterIndex;
  platform::SceneObject* capitol = nullptr;
  // The index must fit both the registered chapters and this screen's own list of objects, which
  // may also hold an empty reference.
  if (ActionList::currentChapter() && index >= 0 && static_cast<size_t>(index) < capitols.size())
    capitol = capitols[static_cast<size_t>(index)].get();
  if (!capitol) {
    // Reached only without a chapter button: nothing here could be shown or played.
    VYRLogger::LogError("The chapter screen has no chapter " + std::to_string(index) + " to show.", this);
    startRoutine(backToTheMenu());
    return;
  }
  capitol->setActive(true);

  for (auto* child : capitol->transform().children()) {
    auto* element = child->sceneObject().getComponent<Element>();
    if (!element) continue;
    if (element->getElementType() == CapElementType::GAME)
      gameElements.emplace_back(element);
    else
      lessonElements.emplace_back(element);
    auto& system = common::GetOrAddComponent<events::MouseEventSystem>(child->sceneObject());
    system.hasDoubleClick = true;
    system.MouseEvent.subscribe(this, &CapitolInterface::doElementClick);
    _currentCapitolElements.emplace_back(element);
  }
  // Must follow the loop, because it searches the lists filled there.
  SelectActive();

  if (auto* back = backButton.get())
    common::GetOrAddComponent<events::MouseEventSystem>(*back).MouseEvent.subscribe(this,
                                                                                    &CapitolInterface::handleGoBack);
  if (auto* play = playButton.get())
    common::GetOrAddComponent<events::MouseEventSystem>(*play).MouseEvent.subscribe(this,
                                                                                    &CapitolInterface::handlePlay);
}

platform::Routine CapitolInterface::backToTheMenu() {
  // The load that opened this screen may still be uncovering it, and would refuse another.
  while (shell::Navigator::getInstance().isLoading()) co_yield platform::nextFrame();
  shell::Navigator::getInstance().LoadLevel("Interface");
}

// Moves the selection to the current action's element; if none matches, the earlier selection
// stays and the marker does not move.
void CapitolInterface::SelectActive() {
  ActionList* chapter = ActionList::currentChapter();
  if (!chapter) return;
  if (skipNoneVisual && chapter->CurrentAction().subType == ActionSubType::NON_VISUAL) {
    // Advances the chapter itself, not a copy, so the skipped actions are also passed over for
    // later readers. It gives up when NextAction reports no further action.
    while (chapter->CurrentAction().subType == ActionSubType::NON_VISUAL)
      if (!chapter->NextAction()) return;
  }
  // A MOVIE of subtype PART with target "cap1part2" yields lesson 2. Actions without an element
  // yield none, which matches nothing.
  const auto identity = chapter->CurrentAction().parseName();
  for (const auto* list : {&lessonElements, &gameElements})
    for (const auto& ref : *list)
      if (auto* element = ref.get(); element && element->isSameElementMetadata(identity.get())) {
        _activeElement = element;
        JumpTo();
        return;
      }
}

void CapitolInterface::ActiveELement(Element* element) {
  _activeElement = element;
  JumpTo();
}

// Does nothing without both a selection and a marker, so a screen with no indicator assigned can
// still select and play.
void CapitolInterface::JumpTo() {
  auto* element = _activeElement.get();
  auto* marker = indicator.get();
  if (!element || !marker) return;
  marker->transform().setPosition(element->transform().position());
  marker->UpdateIndicator(*element);
}

void CapitolInterface::doElementClick(platform::SceneObject* target, events::MouseEventType type) {
  if (type == events::MouseEventType::DOUBLE_CLICK) {
    // handlePlay ignores the target and plays the selected element, so the double click relies on
    // a selection made before it.
    handlePlay(target, events::MouseEventType::CLICK);
  } else if (type == events::MouseEventType::CLICK && target) {
    _activeElement = target->getComponent<Element>();
    JumpTo();
  }
}

void CapitolInterface::handlePlay(platform::SceneObject*, events::MouseEventType type) {
  if (type != events::MouseEventType::CLICK) return;
  auto* element = _activeElement.get();
  ActionList* chapter = ActionList::currentChapter();
  if (!element || !chapter) return;
  // The chapter has to be positioned on the element first, as ProccessAction is not told which one
  // was chosen.
  chapter->setCurrentActionFromElement(*element);
  chapter->ProccessAction(false);
}

void CapitolInterface::handleGoBack(platform::SceneObject*, events::MouseEventType type) {
  if (type == events::MouseEventType::CLICK) shell::Navigator::getInstance().LoadLevel("Interface");
}

void CapitolInterface::update() {
  if (platform::Input::getKeyDown(platform::KeyCode::ESCAPE)) shell::Navigator::getInstance().LoadLevel("Interface");
}

}  // namespace chapters
