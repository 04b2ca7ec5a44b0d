#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/gamekit/Blinker.h"
#include "src/gamekit/MathKeyboard.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ObjectSequenceNumberDisplay.h"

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
  // The rule drawn above the result row, centred on `at`.
  static platform::SceneObject& rule(platform::Vec3 at);
  // The highlight under the answer place.
  static Games::Blinker& answerPlace(platform::Vec3 at);
  // Clickable; the game gives it its pointer events.
  static platform::SceneObject& checkButton(platform::Vec3 at);
  // Number keys 1 to 9 and a delete key, on the right of the screen.
  static MathUtil::MathKeyboard& keypad();
};

}  // namespace scenes
