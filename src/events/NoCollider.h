#pragma once

#include "platform/core/Component.h"

namespace events {

// Switches off the 2D colliders of its object when created.
class NoCollider : public platform::Component {
 public:
  void awake() override;
};

}  // namespace events
