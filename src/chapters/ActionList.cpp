/*
 * Plays a chapter as a list of movies and games, one action at a time. The chapters and the index
 * of the current one are static, while each list keeps its own position. ProccessAction settles
 * the position, stepping on if asked, and hands the action to Proccess, which files a movie
 * request or raises a navigation event. Other code writes the indexes directly, so they are
 * checked here where they are used and may be out of range in between.
 */
#include "src/chapters/ActionList.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "src/common/logging/VYRLogger.h"
#include "src/shell/NavigationEventParams.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/video/IFullscreenPlayer.h"
#include "src/video/MovieConfig.h"

namespace chapters {

using VyrUtils::Common::Logging::VYRLogger;
using Params = shell::NavigationEventParams;

namespace {

// Index and list are reset together, as an index means nothing without the chapters it was given
// for.
platform::StaticReset resetChapters{[] {
  ActionList::currentChapterIndex = -1;
  ActionList::chapters.clear();
}};

void startNavigation(Params::NavigationTargetType targetType, std::string target) {
  shell::NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
      std::make_shared<Params>(Params::EventType::START, targetType, std::move(target)));
}

void warnBeforeFirst(int32_t index) {
  VYRLogger::LogWarning("Action index " + std::to_string(index) + " is before the first action, using the first.");
}

bool inMovieScene() {
  const std::string& scene = platform::SceneManager::get().activeSceneName();
  return scene == "VideoPlayer" || scene == "AndroidVideoPlayer";
}

}  // namespace

// The parameter has the member's name and has been moved from by now, so the test needs `this->`
// to look at the stored list.
ActionList::ActionList(std::vector<InterfaceAction> actions) : actions(std::move(actions)) {
  if (this->actions.empty()) throw std::invalid_argument("A chapter needs at least one action.");
}

// An empty list throws before anything is added, so earlier indexes keep their meaning. The first
// chapter gets 0.
int32_t ActionList::AddCapitol(std::vector<InterfaceAction> actions) {
  chapters.emplace_back(std::move(actions));
  return static_cast<int32_t>(chapters.size()) - 1;
}

ActionList* ActionList::currentChapter() {
  if (currentChapterIndex < 0 || static_cast<size_t>(currentChapterIndex) >= chapters.size()) return nullptr;
  return &chapters[static_cast<size_t>(currentChapterIndex)];
}

// Only reads: an index out of range is answered with the nearest end but not corrected. With three
// actions, -1 gives the first and 5 the last. The list is public and could have been emptied since
// construction, hence the first test.
const InterfaceAction& ActionList::CurrentAction() const {
  if (actions.empty()) throw std::out_of_range("The play list has no actions.");
  if (currentIndex < 0) {
    warnBeforeFirst(currentIndex);
    return actions.front();
  }
  if (static_cast<size_t>(currentIndex) >= actions.size()) return actions.back();
  return actions[static_cast<size_t>(currentIndex)];
}

const InterfaceAction* ActionList::getActionAt(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= actions.size()) return nullptr;
  return &actions[static_cast<size_t>(index)];
}

// Widened to 64 bits so that adding 1 can't overflow. With three actions, index 1 moves to 2, and
// from 2 it stays and returns false.
bool ActionList::NextAction() {
  if (static_cast<int64_t>(currentIndex) + 1 >= static_cast<int64_t>(actions.size())) return false;
  ++currentIndex;
  return true;
}

void ActionList::clampIndex() {
  if (currentIndex >= 0) return;
  warnBeforeFirst(currentIndex);
  currentIndex = 0;
}

void ActionList::ProccessAction(bool advanceBeforeProccess) {
  VYRLogger::Log("Action list processing called!");
  // Not bounded as in NextAction, because stepping past the end is how a finished chapter is
  // noticed below.
  if (advanceBeforeProccess) ++currentIndex;

  const auto last = static_cast<int32_t>(actions.size()) - 1;
  // For a movie, a game and a closing NONE, stepping on from index 2 gives 3; the index is set
  // back to 2, then to 1, the game, and the main menu is loaded.
  if (currentIndex > last) {
    // Rests on the last real action, never before the first even when every action is NONE.
    currentIndex = last;
    while (currentIndex > 0 && actions[static_cast<size_t>(currentIndex)].type == ActionType::NONE) --currentIndex;
    shell::Navigator::getInstance().LoadLevel("Interface");
    return;
  }
  clampIndex();
  const InterfaceAction& action = CurrentAction();
  if (action.type != ActionType::NONE) Proccess(action);
}

void ActionList::Proccess(const InterfaceAction& targetAction) {
  VYRLogger::Log("Processing:" + targetAction.ToString());
  switch (targetAction.type) {
    case ActionType::MOVIE: {
      // The request is filed before a player is told to read it or the movie scene is opened,
      // since the navigation below carries an empty target.
      video::MovieConfig::Create(targetAction.target + ".mp4", std::string(), std::string(), true, true,
                                 targetAction.subType == ActionSubType::PART, false, true,
                                 video::MovieConfig::MovieType::NORMAL, false);
      // When the movie scene is already open its player takes the new request in place, and the
      // return skips the navigation.
      if (inMovieScene()) {
        if (auto* player = platform::findObjectOfType<video::IFullscreenPlayer>()) {
          player->GetConfig();
          return;
        }
        // Without a player here nothing would take the request; going to the movie scene again does.
        VYRLogger::LogWarning("No full-screen player in the movie scene, loading it again.");
      }
      startNavigation(Params::NavigationTargetType::MOVIE, "");
      break;
    }
    case ActionType::GAME:
    case ActionType::JUMPER:
      startNavigation(targetAction.subType == ActionSubType::GAME_DIFICULTY
                          ? Params::NavigationTargetType::GAME_DIFICULTY
                          : Params::NavigationTargetType::GAME,
                      targetAction.target);
      break;
    case ActionType::NONE: break;
  }
}

// Actions whose name doesn't parse are passed over, and both ID and type must match, so equal IDs
// of different types stay apart.
int32_t ActionList::indexOfElement(const IElement& element) const {
  for (size_t i = 0; i < actions.size(); ++i) {
    auto identity = actions[i].parseName();
    if (identity && identity->getElementID() == element.getElementID() &&
        identity->getElementType() == element.getElementType())
      return static_cast<int32_t>(i);
  }
  throw std::runtime_error("Could not find action with same definition as element!");
}

const InterfaceAction& ActionList::getActionFromElement(const IElement& element) const {
  return actions[static_cast<size_t>(indexOfElement(element))];
}

// The search throws before the assignment, so an unknown element leaves the current position as it
// was.
void ActionList::setCurrentActionFromElement(const IElement& element) { currentIndex = indexOfElement(element); }

}  // namespace chapters
