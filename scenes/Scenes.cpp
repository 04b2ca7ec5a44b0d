#include "scenes/Scenes.h"

#include "platform/core/SceneManager.h"
#include "platform/render/Shader.h"
#include "scenes/Game1Content.h"
#include "scenes/Game6Content.h"
#include "scenes/Game7Content.h"
#include "scenes/MainRoadContent.h"
#include "src/visual/VYRGrayscale.h"

namespace scenes {

const std::vector<SceneEntry>& sceneRegistry() {
  // A new scene is one line here.
  static const std::vector<SceneEntry> registry{
      {MainRoadContent::START, MainRoadContent::buildStart, MainRoadContent::registerTemplates, {}, {"logo.mp4"}},
      {MainRoadContent::VIDEO_PLAYER, MainRoadContent::buildVideoPlayer, {}, {}, {}},
      {MainRoadContent::INTERFACE, MainRoadContent::buildInterface, {}, {}, {"intro.mp4"}},
      {Game1Content::SCENE,
       [] { Game1Content::addGame(Game1Content::build()); },
       Game1Content::registerTemplates,
       {},
       {"c4i1.mp4", "c4o1g.mp4", "c4o1b.mp4"}},
      {Game6Content::SCENE,
       [] { Game6Content::addGame(Game6Content::build()); },
       Game6Content::registerTemplates,
       {},
       {"c4i6.mp4", "c4o6g.mp4", "c4o6b.mp4"}},
      {Game7Content::SCENE,
       [] { Game7Content::addGame(Game7Content::build()); },
       Game7Content::registerTemplates,
       Game7Content::spokenClips(),
       {"c4i7.mp4", "c4o7g.mp4", "c4o7b.mp4"}},
  };
  return registry;
}

std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  for (const SceneEntry& entry : sceneRegistry()) names.push_back(entry.name);
  return names;
}

const SceneEntry* findScene(std::string_view name) {
  for (const SceneEntry& entry : sceneRegistry())
    if (entry.name == name) return &entry;
  return nullptr;
}

void registerAll() {
  // The project's shaders by the names its components ask for.
  platform::Shader::add(VyrUtils::Visual::VYRGrayscale::SHADER_NAME, platform::ShaderEffect::GRAYSCALE,
                        platform::Shader::EFFECT_AMOUNT);
  MainRoadContent::registerSortingLayers();
  for (const SceneEntry& entry : sceneRegistry()) {
    if (entry.registerTemplates) entry.registerTemplates();
    platform::SceneManager::registerScene(entry.name, entry.build);
  }
}

}  // namespace scenes
