#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/chapters/Element.h"
#include "src/chapters/Indicator.h"

namespace chapters {

// Shows the lesson marker (`indicators[0]`) on a lesson and the game marker (`indicators[1]`) on a game.
class InterfaceIndicator : public Indicator {
 public:
  std::vector<platform::Ref<platform::SceneObject>> indicators;

  void UpdateIndicator(const Element& element) override;
};

}  // namespace chapters
