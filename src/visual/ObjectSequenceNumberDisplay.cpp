/*
 * Draws a number by giving each digit's sequence a child index and hiding leading zeros. `update`
 * compares `currentNumber` with the last drawn value and calls `setNumber`, which makes the two
 * equal once it has drawn.
 */
#include "src/visual/ObjectSequenceNumberDisplay.h"

#include <string>

#include "platform/core/Console.h"

namespace VyrUtils::Visual {

namespace {
void setDigitActive(const platform::Ref<ObjectSequence>& digit, bool active) {
  if (auto* d = digit.get()) d->sceneObject().setActive(active);
}
}  // namespace

void ObjectSequenceNumberDisplay::setNumber(int number) {
  if (number == currentNumber && number == oldCurrentNumber) return;
  std::string s = std::to_string(number);
  if (number < 0) {
    platform::Console::warning("Cannot display " + s + ". Value must be positive.", this);
    return;
  }
  // Also refuses when `numbers` is empty, as the text has at least one character; `numbers.back()`
  // below relies on that.
  if (s.size() > numbers.size()) {
    platform::Console::warning(
        "Cannot display " + s + ". Maximum amount of digits is: " + std::to_string(numbers.size()), this);
    return;
  }
  // Pads to one character per digit object: 70 on four digits becomes 0070, of which the first two
  // are hidden and 7 and 0 stay.
  s.insert(0, numbers.size() - s.size(), '0');

  // Digits hidden for a shorter number must come back before the walk decides again.
  for (auto& digit : numbers) setDigitActive(digit, true);
  bool significant = false;
  for (size_t i = 0; i < numbers.size(); ++i) {
    const int d = s[i] - '0';
    if (d != 0 || significant || !AutoHideZero)
      significant = true;
    else
      setDigitActive(numbers[i], false);
    // With `spritesStartFrom` at 1, a 3 selects child 2.
    if (auto* sequence = numbers[i].get()) sequence->setCurrentChildIndex(d - spritesStartFrom);
  }
  // A lone zero: the last digit stays on the child the walk chose for 0.
  if (!significant) setDigitActive(numbers.back(), true);

  oldCurrentNumber = number;
  currentNumber = number;
}

void ObjectSequenceNumberDisplay::update() {
  if (numbers.empty()) return;
  if (oldCurrentNumber != currentNumber || reDraw) {
    setNumber(currentNumber);
    reDraw = false;
  }
}

}  // namespace VyrUtils::Visual
