#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "src/chapters/IElement.h"
#include "src/chapters/InterfaceAction.h"

namespace chapters {

// One chapter's play list, and the registry of every chapter with the one that is current.
class ActionList {
 public:
  // -1 while no chapter is current; written directly by the main menu and the chapter buttons.
  static inline int32_t currentChapterIndex = -1;
  // In registration order; a deque, so a chapter stays where it is while others are added.
  static inline std::deque<ActionList> chapters;

  // Written directly by the video navigators and the game close control to step back.
  int32_t currentIndex = 0;
  std::vector<InterfaceAction> actions;

  // Throws std::invalid_argument for an empty list: a chapter has something to play.
  explicit ActionList(std::vector<InterfaceAction> actions);

  // The new chapter's index.
  static int32_t AddCapitol(std::vector<InterfaceAction> actions);
  // None when currentChapterIndex is outside the registered chapters.
  static ActionList* currentChapter();

  // The last action when the index is past the end, the first (with a warning) when before it.
  const InterfaceAction& CurrentAction() const;
  // None outside the list.
  const InterfaceAction* getActionAt(int32_t index) const;
  // Moves to the next action when there is one.
  bool NextAction();

  // Runs the current action, after stepping to the next one when asked; past the end the app
  // returns to the main menu.
  void ProccessAction(bool advanceBeforeProccess);
  // Files the movie request or raises the navigation that the action stands for.
  static void Proccess(const InterfaceAction& targetAction);

  // The first action with the element's identity; throws std::runtime_error when there is none.
  const InterfaceAction& getActionFromElement(const IElement& element) const;
  void setCurrentActionFromElement(const IElement& element);
  void Reset() { currentIndex = 0; }

 private:
  int32_t indexOfElement(const IElement& element) const;
  // Puts an index that fell before the first action back on it.
  void clampIndex();
};

}  // namespace chapters
