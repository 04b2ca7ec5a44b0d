#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/visual/ObjectSequence.h"

namespace Games::Game1 {

// A star with a number beside it; its methods are meant to be bound to other components' events.
class DinoStar : public platform::Component {
 public:
  platform::Ref<VyrUtils::Visual::ObjectSequence> Number;
  platform::Ref<VyrUtils::Visual::ObjectSequence> Star;

  void DoLight();
  void ResetStar();
  void SetNumber(int number);
};

}  // namespace Games::Game1
