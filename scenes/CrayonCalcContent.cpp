/*
 * Fills the content fields shared by the crayon calculation scenes. A scene calls both build
 * methods before addCalcGame(), which copies the fields as they are at that moment, so anything
 * built later would not reach the game.
 */
#include "scenes/CrayonCalcContent.h"

#include "platform/core/Templates.h"
#include "scenes/SceneKit.h"

namespace scenes {

void CrayonCalcContent::buildCalculation(const Setting& setting) {
  kit::mainCamera(setting.background);

  goodFXClip = platform::AudioClip::load(setting.goodFX);
  badFXClip = platform::AudioClip::load(setting.badFX);
  starsFX =
      platform::Templates::get().prototypeComponent<VyrUtils::Visual::ParticleSystemCleaner>(setting.starsTemplate);

  // The row advances one unit per piece, from -5 to -1. The result shares -1 with the answer
  // place, whose lower sorting order keeps it behind the digit.
  firstTerm = &CrayonPieces::numberDisplay("FirstTerm", {-5.0f, 3.7f, 0});
  CrayonPieces::sign(setting.operation, {-4.0f, 3.7f, 0});
  secondTerm = &CrayonPieces::numberDisplay("SecondTerm", {-3.0f, 3.7f, 0});
  CrayonPieces::sign("=", {-2.0f, 3.7f, 0});
  blinker = &CrayonPieces::answerPlace({-1.0f, 3.7f, 0});
  resultTerm = &CrayonPieces::numberDisplay("ResultTerm", {-1.0f, 3.7f, 0});
}

void CrayonCalcContent::buildControls() {
  keyboard = &CrayonPieces::keypad();
  checkButton = &CrayonPieces::checkButton({5.85f, -1.2f, 0});
  simpleCalc = &platform::SceneObject::create("CalcGenerator").addComponent<MathUtil::SimpleCalcGenerator>();
  lifeHUD = &kit::hearts(CrayonPieces::LIVES);
}

}  // namespace scenes
