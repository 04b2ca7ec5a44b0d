#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/gamekit/LifeHUD.h"
#include "src/games/game12/Balance.h"
#include "src/games/game12/BalanceGlassCountGame.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes {

// What the balance scene hands its game component, as the editor would have set it.
struct Game12Content {
  static constexpr const char* SCENE = "zavad4game12";
  static constexpr const char* STARS_TEMPLATE = "Game12Stars";
  static constexpr const char* GOOD_FX = "Sounds/Game12/goodFX";
  static constexpr const char* BAD_FX = "Sounds/Game12/badFX";
  static constexpr int PAN_PLACES = 6;
  static constexpr int SUPPLY = 6;
  static constexpr int LIVES = 3;

  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  platform::Ref<platform::SceneObject> checkButton;
  platform::Ref<Games::Game12::Balance> balance;
  // "Glass1"…; the pans' places are "LeftGlass1"… and "RightGlass1"…
  std::vector<platform::Ref<platform::SceneObject>> glasses;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  int toAsk = 3;

  // Builds the scene's objects in the scene being loaded.
  static Game12Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game12::BalanceGlassCountGame& addGame(const Game12Content& content);
  // The stars template; once per process.
  static void registerTemplates();
};

}  // namespace scenes
