#include "scenes/Scenes.h"

#include "platform/core/SceneManager.h"

namespace scenes {

void registerAll() {
  platform::SceneManager::registerScene(FIRST_SCENE, [] {});
}

}  // namespace scenes
