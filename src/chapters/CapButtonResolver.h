#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace chapters {

// Numbers a chapter object's children named by integers, once: in the order of their numbers
// they become lesson 1, game 1, lesson 2, game 2, and so on.
class CapButtonResolver : public platform::Component {
 public:
  // Negative, 0 or positive as a's number is below, equal to or above b's.
  static int compareNumberName(const platform::SceneObject& a, const platform::SceneObject& b);

  void awake() override;
};

}  // namespace chapters
