/*
 * Plays the closing movie of a finished mini-game. MainGameScript::die calls playOutro once per
 * game; the game number is read from the active scene's name, built into a movie file name and
 * filed in the movie configuration before navigation starts.
 */
#include "src/gamekit/MainGameScript.h"

#include <memory>
#include <optional>
#include <string>

#include "platform/core/SceneManager.h"
#include "src/gamekit/GameSceneName.h"
#include "src/shell/NavigationEventParams.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/sound/SoundManager.h"
#include "src/video/MovieConfig.h"

namespace Scripts::Interface {

using VyrUtils::Common::Logging::VYRLogger;

using detail::splitGameSceneName;

namespace {

const std::string& activeSceneName() { return platform::SceneManager::get().activeSceneName(); }

// "zavad4game12" gives 12.
std::optional<int> gameNumberOf(const std::string& sceneName) { return splitGameSceneName(sceneName, "caiet").game; }

// Game 12 gives "c4o12g.mp4" when won and "c4o12b.mp4" when lost.
std::string outroMovieName(int gameNumber, bool won) {
  constexpr int CHAPTER = 4;
  return "c" + std::to_string(CHAPTER) + "o" + std::to_string(gameNumber) + (won ? "g" : "b") + ".mp4";
}

}  // namespace

void detail::playOutro(int state, const platform::Object* context) {
  // Read before anything is stopped or filed, so a scene without a number leaves no pending movie
  // behind.
  std::optional<int> number = gameNumberOf(activeSceneName());
  if (!number) {
    // Content error: without the number there is no outro to play, so leave for the main menu
    // rather than stay in a finished game.
    VYRLogger::LogError("Scene " + activeSceneName() + " has no game number after \"game\", no outro to play!",
                        context);
    shell::Navigator::getInstance().LoadLevel("Interface");
    return;
  }
  VyrUtils::Sound::SoundManager::getInstance()->StopAll();
  // Only state 1 picks the won movie. This must come before the dispatch below, whose event names
  // the movie target but carries an empty string instead of a file.
  video::MovieConfig::Create(outroMovieName(*number, state == 1), "Interface", activeSceneName(), true, true, false,
                             true, true, video::MovieConfig::MovieType::STREAMING_ASSETS, false);
  using Params = shell::NavigationEventParams;
  shell::NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
      std::make_shared<Params>(Params::EventType::START, Params::NavigationTargetType::MOVIE, ""));
}

}  // namespace Scripts::Interface
