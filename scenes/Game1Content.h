#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/gamekit/LifeHUD.h"
#include "src/games/game01/DinoMarkGame.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes {

// What the dinosaur-marks scene hands its game component, as the editor would have set it.
struct Game1Content {
  static constexpr const char* SCENE = "zavad4game1";
  static constexpr const char* MARK_TEMPLATE = "Game1Mark";
  static constexpr const char* STARS_TEMPLATE = "Game1Stars";
  static constexpr const char* GOOD_FX = "Sounds/Game1/goodFX";
  static constexpr const char* BAD_FX = "Sounds/Game1/badFX";
  static constexpr int KINDS = 3;
  static constexpr int FIRST_BUTTON = 1;
  static constexpr int LAST_BUTTON = 10;
  static constexpr int LIVES = 3;

  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  // Prototypes: never active, only copied.
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  platform::Ref<VyrUtils::Visual::ObjectSequence> markTemplate;
  std::vector<platform::Vec3> markPositions;
  platform::Ref<VyrUtils::Visual::ObjectSequence> dino;
  // Each named "Button" followed by its number.
  std::vector<platform::Ref<platform::SceneObject>> buttons;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  int toAsk = 3;

  // Builds the scene's objects in the scene being loaded.
  static Game1Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game1::DinoMarkGame& addGame(const Game1Content& content);
  // The two templates the scene copies from; once per process.
  static void registerTemplates();
};

}  // namespace scenes
