#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/visual/ObjectSequence.h"

namespace VyrUtils::Visual {

// A whole number, one ObjectSequence per digit, most significant first. Assign `currentNumber`;
// the next frame draws it.
class ObjectSequenceNumberDisplay : public platform::Component {
 public:
  bool AutoHideZero = true;
  std::vector<platform::Ref<ObjectSequence>> numbers;
  // The digit that child 0 of every digit sequence shows.
  int spritesStartFrom = 0;
  int currentNumber = 0;
  bool reDraw = true;

  // Draws at once; a negative number or one with too many digits is refused with a warning and
  // the display keeps its picture.
  virtual void setNumber(int number);

 protected:
  void update() override;

 private:
  int oldCurrentNumber = 0;
};

}  // namespace VyrUtils::Visual
