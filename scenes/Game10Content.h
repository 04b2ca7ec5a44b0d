#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "scenes/Game8Content.h"
#include "src/gamekit/Blinker.h"
#include "src/gamekit/LifeHUD.h"
#include "src/gamekit/MathKeyboard.h"
#include "src/gamekit/SimpleCalcGenerator.h"
#include "src/games/game10/ObjectSubstractionCalcGame.h"
#include "src/visual/ObjectSequenceNumberDisplay.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes {

// What the crossed-out subtraction scene hands its game component, as the editor would have set it.
struct Game10Content {
  static constexpr const char* SCENE = "zavad4game10";
  static constexpr const char* STARS_TEMPLATE = "Game10Stars";
  static constexpr const char* LINE_TEMPLATE = "Game10Line";
  static constexpr const char* GOOD_FX = "Sounds/Game10/goodFX";
  static constexpr const char* BAD_FX = "Sounds/Game10/badFX";
  static constexpr int FIRST_ROW = 9;
  static constexpr int RESULT_ROW = 8;

  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  platform::Ref<Games::Blinker> blinker;
  platform::Template line{LINE_TEMPLATE};
  // A prototype: never active, only copied.
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  platform::Ref<VyrUtils::Visual::ObjectSequenceNumberDisplay> firstTerm;
  platform::Ref<VyrUtils::Visual::ObjectSequenceNumberDisplay> secondTerm;
  platform::Ref<VyrUtils::Visual::ObjectSequenceNumberDisplay> resultTerm;
  CrayonPieces::CrayonRow firstCrayonsArray;
  CrayonPieces::CrayonRow resultCrayonsArray;
  platform::Ref<platform::SceneObject> checkButton;
  platform::Ref<MathUtil::MathKeyboard> keyboard;
  platform::Ref<MathUtil::SimpleCalcGenerator> simpleCalc;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  int toAsk = 3;

  // Builds the scene's objects in the scene being loaded.
  static Game10Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game10::ObjectSubstractionCalcGame& addGame(const Game10Content& content);
  // The stars and the line that crosses out a crayon; once per process.
  static void registerTemplates();
};

}  // namespace scenes
