#pragma once

#include "platform/core/SceneObject.h"

namespace common {

// The target's T, added when it has none; a destroyed T counts as none.
template <class T>
T& GetOrAddComponent(platform::SceneObject& target) {
  if (T* existing = target.getComponent<T>()) return *existing;
  return target.addComponent<T>();
}

}  // namespace common
