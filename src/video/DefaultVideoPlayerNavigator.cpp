/*
 * Sends a scene change to the Navigator when the request wants the loading screen, and otherwise
 * logs the level with the request and loads directly.
 */
#include "src/video/DefaultVideoPlayerNavigator.h"

#include "src/common/logging/VYRLogger.h"
#include "src/shell/Navigator.h"

namespace video {

void DefaultVideoPlayerNavigator::loadScene(const std::string& levelName) {
  const MovieConfig& movie = request();
  if (movie.useLoadingScreen) {
    shell::Navigator::getInstance().LoadLevel(levelName);
    return;
  }
  VyrUtils::Common::Logging::VYRLogger::Log("Loading " + levelName + " " + movie.ToString());
  loadDirectly(levelName);
}

}  // namespace video
