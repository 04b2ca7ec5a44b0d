#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/gamekit/LifeHUD.h"
#include "src/games/game18/GridWay.h"
#include "src/games/game18/SeasonsGame.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes {

// What the seasons-path scene hands its game component, as the editor would have set it.
struct Game18Content {
  static constexpr const char* SCENE = "zavad4game18";
  static constexpr const char* ARROW_TEMPLATE = "Game18Arrow";
  static constexpr const char* STARS_TEMPLATE = "Game18Stars";
  static constexpr const char* GOOD_FX = "Sounds/Game18/goodFX";
  static constexpr const char* BAD_FX = "Sounds/Game18/badFX";
  // The spoken directions, in the order of ArrowType.
  static constexpr const char* CLIPS[] = {"Sounds/Game18/dreapta", "Sounds/Game18/stânga", "Sounds/Game18/sus",
                                          "Sounds/Game18/jos"};
  static constexpr int ROWS = 4;
  static constexpr int COLS = 5;
  static constexpr int LEVELS = 4;
  static constexpr int SEASONS = 4;
  static constexpr int LIVES = 3;
  // One cell's side in world units.
  static constexpr float CELL = 1.3f;

  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  std::vector<std::shared_ptr<platform::AudioClip>> Clips;
  // Prototypes: never active, only copied.
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  platform::Ref<VyrUtils::Visual::ObjectSequence> arrowTemplate;
  platform::Ref<VyrUtils::Visual::ObjectSequence> arrow;
  platform::Ref<VyrUtils::Visual::ObjectSequence> character;
  platform::Ref<VyrUtils::Visual::ObjectSequence> seasonSequence;
  platform::Ref<platform::SceneObject> relistenButton;
  // "Level1"…, each inactive until the game shows it.
  std::vector<platform::Ref<Games::Game18::GridWay>> gridWayLevels;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  bool mixLevels = true;
  int toAsk = 3;

  // Builds the scene's objects in the scene being loaded.
  static Game18Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game18::SeasonsGame& addGame(const Game18Content& content);
  // The arrow and stars templates; once per process.
  static void registerTemplates();
};

}  // namespace scenes
