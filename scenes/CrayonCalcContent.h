#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "scenes/CrayonPieces.h"
#include "src/gamekit/Blinker.h"
#include "src/gamekit/LifeHUD.h"
#include "src/gamekit/MathKeyboard.h"
#include "src/gamekit/SimpleCalcGenerator.h"
#include "src/visual/ObjectSequenceNumberDisplay.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes {

// What a crayon calculation scene hands its game component, as the editor would have set it; each
// scene adds its own rows and pieces.
struct CrayonCalcContent {
  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  platform::Ref<Games::Blinker> blinker;
  // A prototype: never active, only copied.
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  platform::Ref<VyrUtils::Visual::ObjectSequenceNumberDisplay> firstTerm;
  platform::Ref<VyrUtils::Visual::ObjectSequenceNumberDisplay> secondTerm;
  platform::Ref<VyrUtils::Visual::ObjectSequenceNumberDisplay> resultTerm;
  CrayonPieces::CrayonRow firstCrayonsArray;
  CrayonPieces::CrayonRow resultCrayonsArray;
  platform::Ref<platform::SceneObject> checkButton;
  platform::Ref<MathUtil::MathKeyboard> keyboard;
  // Made by buildControls; its operations and ranges are the scene's.
  platform::Ref<MathUtil::SimpleCalcGenerator> simpleCalc;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  int toAsk = 3;

 protected:
  struct Setting {
    platform::Color background;
    const char* goodFX;
    const char* badFX;
    const char* starsTemplate;
    // Between the two terms.
    const char* operation;
  };

  // The camera, the sounds, the stars and the calculation across the top: first, the operation,
  // second, "=" and the answer place.
  void buildCalculation(const Setting& setting);
  // The keypad, the check button, the generator and the lives.
  void buildControls();

  // The game component on an object of its own, given every piece of this content.
  template <class Game>
  Game& addCalcGame(const char* name) const {
    auto& game = platform::SceneObject::create(name).addComponent<Game>();
    game.goodFXClip = goodFXClip;
    game.badFXClip = badFXClip;
    game._blinker = blinker;
    game.starsFX = starsFX;
    game.firstTerm = firstTerm;
    game.secondTerm = secondTerm;
    game.resultTerm = resultTerm;
    game.firstCrayonsArray = firstCrayonsArray;
    game.resultCrayonsArray = resultCrayonsArray;
    game.checkButton = checkButton;
    game.toAsk = toAsk;
    game.keyboard = keyboard;
    game.simpleCalc = simpleCalc;
    game.lifeHUD = lifeHUD;
    return game;
  }
};

}  // namespace scenes
