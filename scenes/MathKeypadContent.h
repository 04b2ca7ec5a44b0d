#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "src/gamekit/MathKeyType.h"
#include "src/gamekit/MathKeyboard.h"
#include "src/gamekit/MathNumberTyper.h"

namespace scenes {

// The on-screen keypad of the calculation games and the typed-number display that can go with it.
struct MathKeypadContent {
  static constexpr const char* LAYER = "foreground1";
  // Centre to centre, in world units.
  static constexpr float KEY_PITCH = 1.3f;
  static constexpr float PLACE_PITCH = 1.1f;

  struct Keypad {
    // Number keys from the labels, in rows of `columns`, left to right and top down.
    std::vector<std::string> labels;
    int columns = 5;
    // Special keys, in this order on one more row: DELETE "←", EQUAL "=", ADD "+", SUBTRACT "−",
    // MULTIPLY "×", DIVIDE "÷". NUMBER is not a special key and is skipped.
    std::vector<MathUtil::MathKeyType> specials;
    // Of the first key, in the parent's space.
    platform::Vec3 topLeft{0, 0, 0};
  };

  // "0" to "9": the key i types the digit i.
  static std::vector<std::string> digitLabels();
  // "1" to `last`: the key i stands for i + 1, as the calculation games read it.
  static std::vector<std::string> countingLabels(int last);

  // Each key is a rounded sprite with its label and a box collider, named "Key" + its label for
  // number keys and "Key" + its kind (KeyDelete, KeyEqual, KeyAdd, KeySubtract, KeyMultiply,
  // KeyDivide) for special keys. The keyboard sits on a new "Keypad" object under `parent`.
  static MathUtil::MathKeyboard& buildKeypad(platform::SceneObject* parent, const Keypad& keypad);

  // `places` digit displays from `left` rightwards, each with a blinking caret bar below it, on a
  // new "Typer" object under `parent`. Every place starts empty.
  static MathUtil::MathNumberTyper& buildTyper(platform::SceneObject* parent, int places, platform::Vec3 left,
                                               MathUtil::MathKeyboard* keyboard);

  // The special key's label and object name suffix.
  static const char* label(MathUtil::MathKeyType type);
  static const char* keyName(MathUtil::MathKeyType type);
};

}  // namespace scenes
