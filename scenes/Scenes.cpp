#include "scenes/Scenes.h"

#include "platform/core/SceneManager.h"
#include "platform/render/Shader.h"
#include "scenes/Game1Content.h"
#include "scenes/MainRoadContent.h"
#include "scenes/NotebookContent.h"
#include "src/visual/VYRGrayscale.h"

namespace scenes {

void registerAll() {
  // The project's shaders by the names its components ask for.
  platform::Shader::add(VyrUtils::Visual::VYRGrayscale::SHADER_NAME, platform::ShaderEffect::GRAYSCALE,
                        platform::Shader::EFFECT_AMOUNT);
  MainRoadContent::registerSortingLayers();
  MainRoadContent::registerTemplates();
  platform::SceneManager::registerScene(MainRoadContent::START, MainRoadContent::buildStart);
  platform::SceneManager::registerScene(MainRoadContent::VIDEO_PLAYER, MainRoadContent::buildVideoPlayer);
  platform::SceneManager::registerScene(MainRoadContent::INTERFACE, MainRoadContent::buildInterface);
  Game1Content::registerTemplates();
  platform::SceneManager::registerScene(Game1Content::SCENE, [] { Game1Content::addGame(Game1Content::build()); });
  platform::SceneManager::registerScene(NotebookContent::SCENE, NotebookContent::build);
}

}  // namespace scenes
