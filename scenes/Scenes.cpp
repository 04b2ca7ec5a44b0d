/*
 * Holds the table of the app's scenes and passes it to the engine. Each entry ties a scene's name
 * to the function that builds it, an optional function for its templates, and the clips and movies
 * it names. Lookups by name and the list of names read the same table, so a scene added there is
 * known to all of them. registerAll has to run before a scene is loaded by name, because it gives
 * the engine the builders together with the shader, sorting layers, quality levels and templates
 * they draw on.
 */
#include "scenes/Scenes.h"

#include <iterator>

#include "platform/core/SceneManager.h"
#include "platform/render/Shader.h"
#include "scenes/AudioPlayerContent.h"
#include "scenes/CapitolContent.h"
#include "scenes/DebugScenesContent.h"
#include "scenes/DifficultySelectorContent.h"
#include "scenes/Game10Content.h"
#include "scenes/Game11Content.h"
#include "scenes/Game12Content.h"
#include "scenes/Game13Content.h"
#include "scenes/Game14Content.h"
#include "scenes/Game15Content.h"
#include "scenes/Game16Content.h"
#include "scenes/Game17Content.h"
#include "scenes/Game18Content.h"
#include "scenes/Game1Content.h"
#include "scenes/Game2Content.h"
#include "scenes/Game3Content.h"
#include "scenes/Game4Content.h"
#include "scenes/Game5Content.h"
#include "scenes/Game6Content.h"
#include "scenes/Game7Content.h"
#include "scenes/Game8Content.h"
#include "scenes/Game9Content.h"
#include "scenes/InterfaceContent.h"
#include "scenes/InterfaceDialogsContent.h"
#include "scenes/MainRoadContent.h"
#include "scenes/NotebookContent.h"
#include "scenes/RevistaAreasContent.h"
#include "src/visual/VYRGrayscale.h"

namespace scenes {

// The table is filled on the first call and kept until the program ends. Filling it builds no
// scene: the builders are only stored. A game's entry wraps two steps in a lambda, as build
// returns the content that addGame then takes to put the game on it. Empty braces in third place
// leave the template function empty, and in the last two places they mean no clips or no movies. A
// pair of std::begin and std::end copies a game's whole clip array, so a clip added to that array
// is picked up here without a change.
const std::vector<SceneEntry>& sceneRegistry() {
  // A new scene is one line here.
  static const std::vector<SceneEntry> registry{
      {MainRoadContent::START, MainRoadContent::buildStart, MainRoadContent::registerTemplates, {}, {"logo.mp4"}},
      // The player's own movie when the scene is opened on its own.
      {MainRoadContent::VIDEO_PLAYER, MainRoadContent::buildVideoPlayer, {}, {}, {"cap1part2.mp4"}},
      {InterfaceContent::SCENE, InterfaceContent::build, {}, {}, {"intro.mp4"}},
      // The movies of the chapters' play lists, which this screen starts.
      {CapitolContent::SCENE,
       CapitolContent::build,
       {},
       {},
       {"cap1part1.mp4", "c4i1.mp4", "cap1part2.mp4", "cap2part1.mp4", "cap2cantec.mp4"}},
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
      {NotebookContent::SCENE, NotebookContent::build, {}, {}, {}},
      {DifficultySelectorContent::SCENE, DifficultySelectorContent::build, {}, {}, {}},
      {AudioPlayerContent::SCENE, AudioPlayerContent::build, {}, {}, {}},
      {RevistaAreasContent::SCENE, RevistaAreasContent::build, RevistaAreasContent::registerTemplates, {}, {}},
      {Game8Content::SCENE,
       [] { Game8Content::addGame(Game8Content::build()); },
       Game8Content::registerTemplates,
       {},
       {"c4i8.mp4", "c4o8g.mp4", "c4o8b.mp4"}},
      {Game10Content::SCENE,
       [] { Game10Content::addGame(Game10Content::build()); },
       Game10Content::registerTemplates,
       {},
       {"c4i10.mp4", "c4o10g.mp4", "c4o10b.mp4"}},
      {Game12Content::SCENE,
       [] { Game12Content::addGame(Game12Content::build()); },
       Game12Content::registerTemplates,
       {},
       {"c4i12.mp4", "c4o12g.mp4", "c4o12b.mp4"}},
      {Game13Content::SCENE,
       [] { Game13Content::addGame(Game13Content::build()); },
       Game13Content::registerTemplates,
       {},
       {"c4i13.mp4", "c4o13g.mp4", "c4o13b.mp4"}},
      {Game4Content::SCENE,
       [] { Game4Content::addGame(Game4Content::build()); },
       Game4Content::registerTemplates,
       {},
       {"c4i4.mp4", "c4o4g.mp4", "c4o4b.mp4"}},
      {Game5Content::SCENE,
       [] { Game5Content::addGame(Game5Content::build()); },
       Game5Content::registerTemplates,
       {},
       {"c4i5.mp4", "c4o5g.mp4", "c4o5b.mp4"}},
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
      {Game18Content::SCENE,
       [] { Game18Content::addGame(Game18Content::build()); },
       Game18Content::registerTemplates,
       {std::begin(Game18Content::CLIPS), std::end(Game18Content::CLIPS)},
       {"c4i18.mp4", "c4o18g.mp4", "c4o18b.mp4"}},
      {Game14Content::SCENE,
       [] { Game14Content::addGame(Game14Content::build()); },
       Game14Content::registerTemplates,
       {std::begin(Game14Content::CLIPS), std::end(Game14Content::CLIPS)},
       {"c4i14.mp4", "c4o14g.mp4", "c4o14b.mp4"}},
      {Game15Content::SCENE,
       [] { Game15Content::addGame(Game15Content::build()); },
       Game15Content::registerTemplates,
       {std::begin(Game15Content::LETTER_CLIPS), std::end(Game15Content::LETTER_CLIPS)},
       {"c4i15.mp4", "c4o15g.mp4", "c4o15b.mp4"}},
      {Game16Content::SCENE,
       [] { Game16Content::addGame(Game16Content::build()); },
       Game16Content::registerTemplates,
       {},
       {"c4i16.mp4", "c4o16g.mp4", "c4o16b.mp4"}},
      {Game17Content::SCENE,
       [] { Game17Content::addGame(Game17Content::build()); },
       {},
       {std::begin(Game17Content::CLIPS), std::end(Game17Content::CLIPS)},
       {"c4i17.mp4", "c4o17g.mp4", "c4o17b.mp4"}},
      {DebugScenesContent::SCENE, DebugScenesContent::build, {}, {}, {}},
  };
  // A reference to the one static table, so entries can be pointed to for as long as the program
  // runs.
  return registry;
}

// The names are copies in the table's order, so the caller may sort or change them freely.
std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  for (const SceneEntry& entry : sceneRegistry()) names.push_back(entry.name);
  return names;
}

// Compares the whole name, upper and lower case included: "start" doesn't find "Start". If two
// entries shared a name the first would be returned. The pointer goes into the static table, stays
// valid and isn't the caller's to delete.
const SceneEntry* findScene(std::string_view name) {
  for (const SceneEntry& entry : sceneRegistry())
    if (entry.name == name) return &entry;
  return nullptr;
}

// Shared settings come first and the scenes after them. Sorting layers are asked for by name, for
// example "foreground" in the kit's plate buttons and bursts, so they are registered ahead of the
// templates and scenes that use them.
void registerAll() {
  // The project's shaders by the names its components ask for.
  platform::Shader::add(VyrUtils::Visual::VYRGrayscale::SHADER_NAME, platform::ShaderEffect::GRAYSCALE,
                        platform::Shader::EFFECT_AMOUNT);
  MainRoadContent::registerSortingLayers();
  InterfaceDialogsContent::registerQualityLevels();
  // One pass registers the templates of all scenes, not just of the one opened first, so moving to
  // another scene later needs no further registration.
  for (const SceneEntry& entry : sceneRegistry()) {
    // Calling an empty std::function throws std::bad_function_call, and several entries, the
    // notebook's among them, have no templates. The builder isn't tested in this way, so an entry
    // must always supply one.
    if (entry.registerTemplates) entry.registerTemplates();
    platform::SceneManager::registerScene(entry.name, entry.build);
  }
}

}  // namespace scenes
