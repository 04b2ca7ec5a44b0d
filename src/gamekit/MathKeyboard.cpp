/*
 * Subscribes to the mouse events of each assigned key and turns clicks into MathKeyPressed. The
 * clicked object is searched in numberKeys or specialKeys, and its index there decides what is
 * raised, so the order of both lists matters.
 */
#include "src/gamekit/MathKeyboard.h"

#include <cstddef>

#include "src/common/components/GetOrAddComponent.h"
#include "src/events/MouseEventSystem.h"

namespace MathUtil {

using events::MouseEventSystem;
using events::MouseEventType;
using platform::SceneObject;

namespace {

// The special keys are listed in MathKeyType order up to DIVIDE; the equals key comes after them.
constexpr size_t EQUAL_SLOT = 5;

int indexOf(const std::vector<platform::Ref<SceneObject>>& keys, const SceneObject* target) {
  // Unset keys are skipped but keep their slot, so the indexes of the others don't shift.
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i] && keys[i].get() == target) return static_cast<int>(i);
  return -1;
}

}  // namespace

void MathKeyboard::start() {
  // Filled before subscribing, as SpecialKeyClick searches this list. Keys assigned after start()
  // are not subscribed.
  specialKeys = {DeleteKey, AddKey, SubKey, MultiplyKey, DivideKey, EqualKey};
  for (const auto& key : specialKeys)
    if (key)
      common::GetOrAddComponent<MouseEventSystem>(*key).MouseEvent.subscribe(this, &MathKeyboard::SpecialKeyClick);
  for (const auto& key : numberKeys)
    if (key) common::GetOrAddComponent<MouseEventSystem>(*key).MouseEvent.subscribe(this, &MathKeyboard::doNumberClick);
}

void MathKeyboard::doNumberClick(SceneObject* target, MouseEventType type) {
  if (type != MouseEventType::CLICK) return;
  const int index = indexOf(numberKeys, target);
  if (index >= 0) MathKeyPressed.raise(MathKeyType::NUMBER, index, target);
}

void MathKeyboard::SpecialKeyClick(SceneObject* target, MouseEventType type) {
  if (type != MouseEventType::CLICK) return;
  const int slot = indexOf(specialKeys, target);
  if (slot < 0) return;
  // Slot 2 casts straight to SUBTRACT, but slot 5 would become NUMBER, so the equals key is mapped
  // by hand.
  const MathKeyType keyType =
      static_cast<size_t>(slot) == EQUAL_SLOT ? MathKeyType::EQUAL : static_cast<MathKeyType>(slot);
  MathKeyPressed.raise(keyType, -1, target);
}

}  // namespace MathUtil
