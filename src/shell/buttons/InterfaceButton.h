#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/MouseEventType.h"

namespace shell {

// Base of the menu's scene-loading, closing and chapter buttons: a sprite button gets its pointer
// component here and hands the cursor back to the system when the pointer leaves it. Derived
// buttons subscribe their own click handlers on the same pointer component.
class InterfaceButton : public platform::Component {
 public:
  std::shared_ptr<platform::Sprite> normalState;
  std::shared_ptr<platform::Sprite> overState;
  platform::Ref<events::MouseEventSystem> mEventSystem;

  void HandleMouseEvent(platform::SceneObject* target, events::MouseEventType type);

  void awake() override;
};

}  // namespace shell
