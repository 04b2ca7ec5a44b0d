/*
 * Carries out what a player's controls or a movie's end ask for. Skip, back and the movie's end
 * first consult `playList()`: with a chapter they work through its list or a navigation event,
 * otherwise they use the request's scene names. Both ways pass through `request()`, so a missing
 * request throws before anything moves. Where the app stays put, the player gets its clicks back.
 */
#include "src/video/VideoPlayerNavigator.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/SceneManager.h"
#include "src/shell/NavigationEventParams.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"

namespace video {

using chapters::ActionSubType;
using chapters::ActionType;
using Params = shell::NavigationEventParams;

namespace {

// A request without a scene to go to leaves for the main menu rather than for no scene at all.
std::string sceneOrInterface(const std::optional<std::string>& scene) {
  return isEmpty(scene) ? std::string("Interface") : *scene;
}

}  // namespace

const MovieConfig& VideoPlayerNavigator::request() const {
  if (!config) throw std::logic_error("The video navigator has no movie request.");
  return *config;
}

chapters::ActionList* VideoPlayerNavigator::playList() const {
  return request().useActionListForNavigation ? chapters::ActionList::currentChapter() : nullptr;
}

void VideoPlayerNavigator::rearmPlayer() {
  if (auto* p = player.get()) p->setCanClick(true);
}

// The index is read only after `ProccessAction`, which may have moved it. While the navigator is
// loading, the controls stay off because the screen is about to change.
void VideoPlayerNavigator::proceed(chapters::ActionList& chapter, bool advance) {
  chapter.ProccessAction(advance);
  const auto* resting = chapter.getActionAt(chapter.currentIndex);
  if (resting && resting->type == ActionType::NONE && !shell::Navigator::getInstance().isLoading()) rearmPlayer();
}

void VideoPlayerNavigator::loadDirectly(const std::string& levelName) {
  platform::SceneManager::get().loadSceneAsync(levelName);
}

void VideoPlayerNavigator::videoDone() {
  if (auto* chapter = playList()) {
    const auto& action = chapter->CurrentAction();
    if (action.type == ActionType::GAME && action.subType != ActionSubType::NONE_BLOCKING_OUTRO) {
      // A game's outro waits here for restart or continue.
      rearmPlayer();
      return;
    }
    proceed(*chapter, true);
    return;
  }
  loadScene(sceneOrInterface(request().targetScene));
}

// Unlike `videoDone`, this does not stop at a game's outro: the list advances whatever the current
// action is.
void VideoPlayerNavigator::doSkip() {
  if (auto* chapter = playList()) {
    proceed(*chapter, true);
    return;
  }
  shell::Navigator::getInstance().LoadLevel(sceneOrInterface(request().targetScene));
}

void VideoPlayerNavigator::goBack() {
  if (playList()) {
    shell::NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
        std::make_shared<Params>(Params::EventType::START, Params::NavigationTargetType::CAPITOL, ""));
    return;
  }
  loadScene(sceneOrInterface(request().prevScene));
}

// A previous scene wins here even when the request follows the play list. Without one, the current
// chapter is used directly, not through `playList()`, so the request's navigation flag plays no
// part.
void VideoPlayerNavigator::doRestart() {
  const MovieConfig& movie = request();
  if (!isEmpty(movie.prevScene)) {
    shell::Navigator::getInstance().LoadLevel(*movie.prevScene);
    return;
  }
  auto* chapter = chapters::ActionList::currentChapter();
  if (!chapter) {
    rearmPlayer();
    return;
  }
  // Steps back one entry and processes without advancing: from index 4 the list is run with index
  // 3.
  chapter->currentIndex -= 1;
  proceed(*chapter, false);
}

}  // namespace video
