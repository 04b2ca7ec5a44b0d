#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/gamekit/Blinker.h"
#include "src/gamekit/MathKeyType.h"
#include "src/gamekit/MathKeyboard.h"
#include "src/visual/ObjectSequence.h"

namespace MathUtil {

// Shows the number typed on a keyboard, one digit display per position from the left, with a
// blinking caret where the next digit goes. Only number keys and delete are taken.
class MathNumberTyper : public platform::Component {
 public:
  platform::Ref<MathKeyboard> keyboard;
  bool useBlinkers = false;
  // One per position, in the order of `digits`.
  std::vector<platform::Ref<Games::Blinker>> carretBlinkers;
  // Child i of each shows the digit i.
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> digits;
  // The child that shows an empty position.
  int NoValueIndex = 10;
  bool canType = true;
  // Always equal to Value().
  int value = 0;
  // The position the next digit takes: the number of typed digits.
  int currentTypingIndex = 0;

  void start() override;

  // The displayed digits read as one decimal number; 0 when none is typed.
  int Value() const;
  void Clear();

  void Keyboard_MathKeyPressed(MathKeyType keyType, int keyValue, platform::SceneObject* key);

 private:
  VyrUtils::Visual::ObjectSequence* display(int index) const;
  void show(int index, int child);
  void ShowCarret();
};

}  // namespace MathUtil
