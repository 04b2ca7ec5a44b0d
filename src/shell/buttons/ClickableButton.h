#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"

namespace shell {

// Makes its object take pointer events without acting on them, so that it catches taps that
// would otherwise reach what lies behind it.
class ClickableButton : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> overTarget;

  void ClickableButtonTrigger(platform::SceneObject* target, events::MouseEventType type);

  void start() override;

 private:
  platform::Routine subscribeAtEndOfFrame();
};

}  // namespace shell
