#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/gamekit/LifeHUD.h"
#include "src/games/game02/DinoEgg.h"
#include "src/games/game02/DinoEggGame.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes {

// What the dinosaur-eggs scene hands its game component, as the editor would have set it.
struct Game2Content {
  static constexpr const char* SCENE = "zavad4game2";
  static constexpr const char* EGG_TEMPLATE = "Game2Egg";
  static constexpr const char* OPEN_EGG_TEMPLATE = "Game2OpenEgg";
  static constexpr const char* STARS_TEMPLATE = "Game2Stars";
  static constexpr const char* POOF_TEMPLATE = "Game2Poof";
  static constexpr const char* GOOD_FX = "Sounds/Game2/goodFX";
  static constexpr const char* BAD_FX = "Sounds/Game2/badFX";
  // The spoken requests, in kind order.
  static constexpr const char* CLIPS[] = {"Sounds/Game2/cifre", "Sounds/Game2/litere", "Sounds/Game2/forme"};
  static constexpr int PLACES = 8;
  static constexpr int LIVES = 3;

  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  std::vector<std::shared_ptr<platform::AudioClip>> Clips;
  // Prototypes: never active, only copied.
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> poofFX;
  platform::Ref<VyrUtils::Visual::ObjectSequence> openEggTemplate;
  platform::Ref<Games::Game2::DinoEgg> eggTemplate;
  std::vector<platform::Vec3> eggsOPositions;
  platform::Ref<platform::SceneObject> checkButton;
  platform::Ref<platform::SceneObject> relistenButton;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  int rounds = 3;
  int goodEggsMin = 2;
  int goodEggsMax = 4;

  // Builds the scene's objects in the scene being loaded.
  static Game2Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game2::DinoEggGame& addGame(const Game2Content& content);
  // The templates the scene copies from; once per process.
  static void registerTemplates();
};

}  // namespace scenes
