#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "src/gamekit/LifeHUD.h"
#include "src/games/game05/RoboLightBulb.h"
#include "src/games/game05/RoboNumberSortGame.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes {

// What the robot scene hands its game component, as the editor would have set it.
struct Game5Content {
  static constexpr const char* SCENE = "zavad4game5";
  static constexpr const char* STARS_TEMPLATE = "Game5Stars";
  static constexpr const char* GOOD_FX = "Sounds/Game5/goodFX";
  static constexpr const char* BAD_FX = "Sounds/Game5/badFX";
  // Six: a row counting down from 5 ends on 0, and one more would need negative numbers.
  static constexpr int ROW = 6;
  static constexpr int ANSWERS = 3;
  static constexpr int DIGITS = 10;
  static constexpr int LIVES = 3;

  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  // "Bulb1"… in row order.
  std::vector<platform::Ref<Games::Game5::RoboLightBulb>> lightBulbs;
  // "Answer1"…, each with an ObjectResetter and a collider.
  std::vector<platform::Ref<Games::Game5::RoboLightBulb>> answerLightBulbs;
  platform::Ref<VyrUtils::Visual::ObjectSequence> robo;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  int toAsk = 4;

  // Builds the scene's objects in the scene being loaded.
  static Game5Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game5::RoboNumberSortGame& addGame(const Game5Content& content);
  static void registerTemplates();
};

}  // namespace scenes
