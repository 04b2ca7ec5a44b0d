#include "scenes/Scenes.h"

#include "platform/core/SceneManager.h"
#include "scenes/Game1Content.h"

namespace scenes {

void registerAll() {
  platform::SceneManager::registerScene(FIRST_SCENE, [] {});
  Game1Content::registerTemplates();
  platform::SceneManager::registerScene(Game1Content::SCENE, [] { Game1Content::addGame(Game1Content::build()); });
}

}  // namespace scenes
