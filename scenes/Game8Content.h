#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/gamekit/Blinker.h"
#include "src/gamekit/LifeHUD.h"
#include "src/gamekit/MathKeyboard.h"
#include "src/gamekit/SimpleCalcGenerator.h"
#include "src/games/game08/CrayonsCalcGame.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ObjectSequenceNumberDisplay.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes {

// The pieces of the crayon calculation scenes: number displays, signs, rows of crayons that share
// their looks, the blinking answer place and the check button.
struct CrayonPieces {
  using CrayonRow = std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>>;

  static constexpr int LOOKS = 4;
  // Centre to centre along a row, in world units.
  static constexpr float CRAYON_PITCH = 0.75f;
  static constexpr int LIVES = 3;
  static constexpr const char* CHECK_BUTTON = "CheckButton";

  // A one-digit number display, its digits "0" to "9" as text.
  static VyrUtils::Visual::ObjectSequenceNumberDisplay& numberDisplay(const std::string& name, platform::Vec3 at);
  static platform::SceneObject& sign(const std::string& text, platform::Vec3 at);
  // `count` crayons "<name>0"… from `left` rightwards, each a sequence of the LOOKS looks.
  static CrayonRow crayonRow(const std::string& name, int count, platform::Vec3 left);
  // The highlight under the answer place.
  static Games::Blinker& answerPlace(platform::Vec3 at);
  // Clickable; the game gives it its pointer events.
  static platform::SceneObject& checkButton(platform::Vec3 at);
  // Number keys 1 to 9 and a delete key, on the right of the screen.
  static MathUtil::MathKeyboard& keypad();
};

// What the crayon calculation scene hands its game component, as the editor would have set it.
struct Game8Content {
  static constexpr const char* SCENE = "zavad4game8";
  static constexpr const char* STARS_TEMPLATE = "Game8Stars";
  static constexpr const char* GOOD_FX = "Sounds/Game8/goodFX";
  static constexpr const char* BAD_FX = "Sounds/Game8/badFX";
  static constexpr int FIRST_ROW = 5;
  static constexpr int SECOND_ROW = 4;
  static constexpr int RESULT_ROW = 9;

  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  platform::Ref<Games::Blinker> blinker;
  // A prototype: never active, only copied.
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  platform::Ref<VyrUtils::Visual::ObjectSequenceNumberDisplay> firstTerm;
  platform::Ref<VyrUtils::Visual::ObjectSequenceNumberDisplay> secondTerm;
  platform::Ref<VyrUtils::Visual::ObjectSequenceNumberDisplay> resultTerm;
  CrayonPieces::CrayonRow firstCrayonsArray;
  CrayonPieces::CrayonRow secondCrayonsArray;
  CrayonPieces::CrayonRow resultCrayonsArray;
  platform::Ref<platform::SceneObject> checkButton;
  platform::Ref<MathUtil::MathKeyboard> keyboard;
  platform::Ref<MathUtil::SimpleCalcGenerator> simpleCalc;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  int toAsk = 3;

  // Builds the scene's objects in the scene being loaded.
  static Game8Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game8::CrayonsCalcGame& addGame(const Game8Content& content);
  // The stars template; once per process.
  static void registerTemplates();
};

}  // namespace scenes
