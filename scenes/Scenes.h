#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace scenes {

// One scene of the app as every reader of the registry sees it: `--scene`, the content test and
// the main menu's buttons.
struct SceneEntry {
  std::string name;
  std::function<void()> build;
  // Templates the scene copies from; registered once, before any scene loads. May be empty.
  std::function<void()> registerTemplates;
  // Clips spoken in Romanian (resource paths under Resources, without extension) and movies
  // (under StreamingAssets) the scene names, so the content test can hold them to their kind.
  std::vector<std::string> spokenClips;
  std::vector<std::string> movies;
};

// Every scene, in the order they were added.
const std::vector<SceneEntry>& sceneRegistry();
std::vector<std::string> sceneNames();
// None when no scene has that name.
const SceneEntry* findScene(std::string_view name);

// Registers every scene and template of the app with the engine's registries.
void registerAll();

// The scene the app opens first.
inline constexpr const char* FIRST_SCENE = "Start";

}  // namespace scenes
