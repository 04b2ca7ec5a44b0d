#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "src/gamekit/Blinker.h"
#include "src/gamekit/LifeHUD.h"
#include "src/games/game13/AdditionCalc.h"
#include "src/games/game13/FruitCalc.h"
#include "src/games/game13/FruitCalcGame.h"
#include "src/games/game13/SubstractionCalc.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes {

// What the fruit-calculation scene hands its game component, as the editor would have set it.
struct Game13Content {
  static constexpr const char* SCENE = "zavad4game13";
  static constexpr const char* STARS_TEMPLATE = "Game13Stars";
  static constexpr const char* GOOD_FX = "Sounds/Game13/goodFX";
  static constexpr const char* BAD_FX = "Sounds/Game13/badFX";
  static constexpr int LOOKS = 4;
  static constexpr int LIVES = 3;

  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  platform::Ref<Games::Blinker> blinker;
  // "Answer1"…, each a sequence of the digits 0-9.
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> AnswerButtons;
  platform::Ref<Games::Game13::AdditionCalc> addition;
  platform::Ref<Games::Game13::SubstractionCalc> subtraction;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  int toAsk = 4;

  // Builds the scene's objects in the scene being loaded.
  static Game13Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game13::FruitCalcGame& addGame(const Game13Content& content);
  // The stars template; once per process.
  static void registerTemplates();
};

}  // namespace scenes
