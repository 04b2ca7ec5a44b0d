#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

namespace events {

// Raises Done when content (an animation event, a UI event) calls dispatchEvent.
class ArbitraryEvent : public platform::Component {
 public:
  platform::Event<platform::SceneObject&> Done;
  void dispatchEvent() {
    if (Done.hasSubscribers()) Done.raise(sceneObject());
  }
};

}  // namespace events
