/*
 * Keeps the chosen child active and the others inactive, with `_currentChild` as the record of the
 * choice. Setting the index clamps it, updates the active flags and then raises the event, so
 * listeners find the new child already in place. With no children, nothing is selected or raised.
 */
#include "src/visual/ObjectSequence.h"

#include "platform/core/Random.h"

namespace VyrUtils::Visual {

// Null when there are no children or the chosen reference is empty.
platform::SceneObject* ObjectSequence::CurrentChild() const {
  return _currentChild < children.size() ? children[_currentChild].get() : nullptr;
}

void ObjectSequence::CurrentChildIndex(uint32_t value) {
  if (!hasChildren()) return;
  const auto n = static_cast<uint32_t>(children.size());
  _currentChild = value;
  // With five children, 7 selects index 4. A signed -1 arrives as a huge unsigned value and also
  // ends at 4.
  if (value >= n) {
    _currentChild = n - 1;
    platform::Console::warning("Cannot set current sprite index to " + std::to_string(value) + ", using " +
                                   std::to_string(n - 1) + " instead!",
                               this);
  }
  renderCurrentChild();
  DispatchChangeEvent();
}

void ObjectSequence::setRandomCurrentChildIndex() {
  // The size is an excluded upper bound. Without children the drawn value does not matter, as the
  // setter returns early.
  CurrentChildIndex(static_cast<uint32_t>(platform::Random::range(0, static_cast<int>(children.size()))));
}

void ObjectSequence::start() {
  if (startRandom) setRandomCurrentChildIndex();
  renderCurrentChild();
}

void ObjectSequence::renderCurrentChild() {
  if (!hasChildren()) return;
  int active = 0;
  bool onlyCurrent = true;
  for (size_t i = 0; i < children.size(); ++i) {
    auto* child = children[i].get();
    if (!child || !child->activeSelf()) continue;
    ++active;
    onlyCurrent = onlyCurrent && i == _currentChild;
  }
  // Already showing just the chosen child: leaving now avoids switching it off and on again.
  if (active == 1 && onlyCurrent) return;
  for (auto& child : children)
    if (auto* c = child.get()) c->setActive(false);
  if (auto* current = CurrentChild()) current->setActive(true);
}

void ObjectSequence::DispatchChangeEvent() {
  if (CurrentChildChanged.hasSubscribers()) CurrentChildChanged.raise(*this, _currentChild);
}

bool ObjectSequence::hasChildren() {
  if (IsValidArray(children)) return true;
  if (!warnedNoChildren_) {
    warnedNoChildren_ = true;
    platform::Console::warning("ObjectSequence on " + name() + " has no children to show", this);
  }
  return false;
}

}  // namespace VyrUtils::Visual
