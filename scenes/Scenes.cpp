#include "scenes/Scenes.h"

#include <iterator>

#include "platform/core/SceneManager.h"
#include "platform/render/Shader.h"
#include "scenes/Game11Content.h"
#include "scenes/Game1Content.h"
#include "scenes/Game2Content.h"
#include "scenes/Game3Content.h"
#include "scenes/Game9Content.h"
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
      {Game2Content::SCENE,
       [] { Game2Content::addGame(Game2Content::build()); },
       Game2Content::registerTemplates,
       {Game2Content::CLIPS[0], Game2Content::CLIPS[1], Game2Content::CLIPS[2]},
       {"c4i2.mp4", "c4o2g.mp4", "c4o2b.mp4"}},
      {Game3Content::SCENE,
       [] { Game3Content::addGame(Game3Content::build()); },
       Game3Content::registerTemplates,
       {std::begin(Game3Content::WORDS), std::end(Game3Content::WORDS)},
       {"c4i3.mp4", "c4o3g.mp4"}},
      {Game9Content::SCENE,
       [] { Game9Content::addGame(Game9Content::build()); },
       Game9Content::registerTemplates,
       {std::begin(Game9Content::CLUES), std::end(Game9Content::CLUES)},
       {"c4i9.mp4", "c4o9g.mp4", "c4o9b.mp4"}},
      {Game11Content::SCENE,
       [] { Game11Content::addGame(Game11Content::build()); },
       Game11Content::registerTemplates,
       {std::begin(Game11Content::WORDS), std::end(Game11Content::WORDS)},
       {"c4i11.mp4", "c4o11g.mp4", "c4o11b.mp4"}},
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
