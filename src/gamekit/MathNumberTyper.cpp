/*
 * Turns key presses into digits on a row of displays and keeps value, the typing position and the
 * caret in step. The displays themselves hold the number: a key changes one of them, and Value()
 * then reads the whole row back.
 */
#include "src/gamekit/MathNumberTyper.h"

#include <cstddef>
#include <cstdint>

#include "src/common/logging/VYRLogger.h"

namespace MathUtil {

using VyrUtils::Common::Logging::VYRLogger;
using VyrUtils::Visual::ObjectSequence;

void MathNumberTyper::start() {
  if (keyboard) {
    if (keyboard->DivideKey || keyboard->AddKey || keyboard->SubKey || keyboard->MultiplyKey)
      VYRLogger::LogWarning(
          "MathNumberTyper only supports numbers and delete, but the assigned keyboard has other keys, those will be "
          "ignored!",
          this);
    // A mismatch is only reported; positions without a blinker simply show no caret.
    if (useBlinkers && carretBlinkers.size() != digits.size())
      VYRLogger::LogError("The number of digits and blinkers must mach!", this);
    keyboard->MathKeyPressed.subscribe(this, &MathNumberTyper::Keyboard_MathKeyPressed);
  }
  ShowCarret();
}

ObjectSequence* MathNumberTyper::display(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= digits.size()) return nullptr;
  return digits[static_cast<size_t>(index)].get();
}

void MathNumberTyper::show(int index, int child) {
  if (ObjectSequence* d = display(index)) d->setCurrentChildIndex(child);
}

int MathNumberTyper::Value() const {
  // Finds the last filled position first, so trailing empty displays don't multiply the number: 1,
  // 2, empty, empty reads as 12, not 1200.
  int last = -1;
  for (int i = 0; i < static_cast<int>(digits.size()); ++i) {
    const ObjectSequence* d = display(i);
    if (d && static_cast<int>(d->CurrentChildIndex()) != NoValueIndex) last = i;
  }
  // Wraps like a 32-bit word rather than overflowing on a long row of displays.
  uint32_t number = 0;
  for (int i = 0; i <= last; ++i) {
    const ObjectSequence* d = display(i);
    // An empty position before the last digit counts as 0, so 1, empty, 3 reads as 103.
    const bool empty = !d || static_cast<int>(d->CurrentChildIndex()) == NoValueIndex;
    number = number * 10u + (empty ? 0u : d->CurrentChildIndex());
  }
  return static_cast<int>(number);
}

void MathNumberTyper::Clear() {
  // Works even while canType is false, which only holds back the keyboard.
  for (int i = 0; i < static_cast<int>(digits.size()); ++i) show(i, NoValueIndex);
  currentTypingIndex = 0;
  value = Value();
  ShowCarret();
}

void MathNumberTyper::Keyboard_MathKeyPressed(MathKeyType keyType, int keyValue, platform::SceneObject*) {
  if (!canType) return;
  if (keyType == MathKeyType::NUMBER) {
    // A digit typed on a full row is dropped.
    if (currentTypingIndex < static_cast<int>(digits.size())) {
      show(currentTypingIndex, keyValue);
      value = Value();
      currentTypingIndex += 1;
    }
  } else if (keyType == MathKeyType::DELETE) {
    // The index points past the last digit, so it steps back before clearing; at 0 it stays and
    // clears the first display.
    if (currentTypingIndex > 0) currentTypingIndex -= 1;
    show(currentTypingIndex, NoValueIndex);
    value = Value();
  } else {
    return;
  }
  ShowCarret();
}

void MathNumberTyper::ShowCarret() {
  if (!useBlinkers) return;
  // All carets go off first so that at most one blinks; on a full row none does.
  for (const auto& caret : carretBlinkers)
    if (caret) caret->blink = false;
  if (currentTypingIndex < static_cast<int>(digits.size()) &&
      static_cast<size_t>(currentTypingIndex) < carretBlinkers.size()) {
    if (Games::Blinker* caret = carretBlinkers[static_cast<size_t>(currentTypingIndex)].get()) caret->blink = true;
  }
}

}  // namespace MathUtil
