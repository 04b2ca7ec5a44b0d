/*
 * Ends a chapter game: finds its number in the active scene's name, records the scene for a
 * restart, stops the sound and moves on to the outro movie. The movie's details go through
 * MovieConfig::Create before the navigation event, which itself carries only the target type
 * MOVIE.
 */
#include "src/gamekit/chapter/MainGameScript.h"

#include <memory>
#include <string>

#include "platform/core/SceneManager.h"
#include "src/chapters/ActionList.h"
#include "src/common/logging/VYRLogger.h"
#include "src/gamekit/GameSceneName.h"
#include "src/gamekit/chapter/GameControl.h"
#include "src/shell/NavigationEventParams.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/sound/SoundManager.h"
#include "src/video/MovieConfig.h"

namespace VyrUtils::Interface {

using Common::Logging::VYRLogger;

void MainGameScript::die(int state) {
  if (gameIsDead) {
    VYRLogger::LogWarning("Cannot call die more than 1 time!!!", this);
    return;
  }
  // Set before the scene name is examined, so a second call is ignored even when the first found
  // no game number.
  gameIsDead = true;
  const std::string scene = platform::SceneManager::get().activeSceneName();
  const auto game = Scripts::Interface::detail::splitGameSceneName(scene, "cap").game;
  if (!game) {
    VYRLogger::LogError("Scene " + scene + " has no game number after \"game\", no outro to play!", this);
    shell::Navigator::getInstance().LoadLevel("Interface");
    return;
  }
  GameControl::rememberOutroOf(scene);
  Sound::SoundManager::getInstance()->StopAll();
  // With currentChapterIndex 1 and game 3, state 1 gives c2o3g.mp4 and any other state c2o3b.mp4.
  // The chapter comes from the play list, not from the scene name.
  const std::string movie = "c" + std::to_string(chapters::ActionList::currentChapterIndex + 1) + "o" +
                            std::to_string(*game) + (state == 1 ? "g" : "b") + ".mp4";
  // The outro comes back here on restart. The play list stays on the game, so the outro's end
  // waits for continue or restart instead of running the next action over it.
  video::MovieConfig::Create(movie, "Interface_Capitol", scene, true, true, false, true, true,
                             video::MovieConfig::MovieType::NORMAL, false);
  using Params = shell::NavigationEventParams;
  shell::NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
      std::make_shared<Params>(Params::EventType::START, Params::NavigationTargetType::MOVIE, ""));
}

}  // namespace VyrUtils::Interface
