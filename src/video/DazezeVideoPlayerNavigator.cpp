#include "src/video/DazezeVideoPlayerNavigator.h"

#include "src/shell/NavigationEventParams.h"
#include "src/shell/Navigator.h"

namespace video {

void DazezeVideoPlayerNavigator::loadScene(const std::string& levelName) {
  if (!request().useLoadingScreen) {
    loadDirectly(levelName);
    return;
  }
  auto& navigator = shell::Navigator::getInstance();
  // Before the first navigation there are no parameters to mark.
  if (navigator.currentNavParam)
    navigator.currentNavParam->targetType = shell::NavigationEventParams::NavigationTargetType::CAPITOL;
  navigator.LoadLevel(levelName);
}

}  // namespace video
