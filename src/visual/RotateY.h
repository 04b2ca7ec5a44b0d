#pragma once

#include "platform/core/Component.h"

namespace visual {

// Turns its object slowly about the vertical axis, one degree a second.
class RotateY : public platform::Component {
 public:
  void update() override;
};

}  // namespace visual
