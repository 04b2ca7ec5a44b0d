#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/render/Animator.h"

namespace VyrUtils::Visual {

// Holds an animation back for a random number of whole seconds, so copies of one animation
// placed side by side do not move in step.
class AnimRandomStart : public platform::Component {
 public:
  platform::Ref<platform::Animator> AnimationControler;
  int32_t MinStartTime = 0;
  // Never drawn itself.
  int32_t MaxStartTime = 0;

  void awake() override;

 private:
  platform::Routine startAfterDelay();

  int32_t ActualStartTime = -1;
};

}  // namespace VyrUtils::Visual
