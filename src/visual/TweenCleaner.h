#pragma once

#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "src/events/ArbitraryEvent.h"

namespace VyrUtils::Visual {

// Destroys its own object at the end of the frame in which its Done event is raised (content binds
// the end of a tween to dispatchEvent).
class TweenCleaner : public events::ArbitraryEvent {
 public:
  void awake() override;

 private:
  void doneTween(platform::SceneObject& target);
  platform::Routine destroyMe();
};

}  // namespace VyrUtils::Visual
