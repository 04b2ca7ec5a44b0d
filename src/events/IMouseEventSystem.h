#pragma once

#include "src/events/MouseEventType.h"

namespace events {

// How the pointer processor reaches a pointer component, whatever target its handlers receive.
class IMouseEventSystem {
 public:
  virtual ~IMouseEventSystem() = default;

  // The pointer is over the object, as the processor's hover step last saw it.
  virtual bool entered() const = 0;
  virtual void entered(bool value) = 0;
  // False once the component is destroyed; the processor then skips it.
  virtual bool canProces() const = 0;
  virtual void dispatchMouse(MouseEventType type) = 0;
};

}  // namespace events
