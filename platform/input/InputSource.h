#pragma once

#include <vector>

#include "platform/input/InputEvent.h"

namespace platform {

// Where input comes from: a backend's event pump or a script in tests.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Appends what happened since the last call, oldest first.
  virtual void drainEvents(std::vector<InputEvent>& out) = 0;
};

}  // namespace platform
