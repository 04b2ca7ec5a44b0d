#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "src/events/MouseEventType.h"

namespace shell {

class InterfaceClickableObjectsManager;

// A menu button that appears as its scene opens (fading in or growing, as the manager says).
class InterfaceClickableButton : public platform::Component {
 public:
  float rotation = 0;
  float overScale = 0;
  float rotationSpeed = 0;
  float scaleSpeed = 0;
  platform::Event<InterfaceClickableButton*> OnButtonEnter;
  platform::Event<InterfaceClickableButton*> OnButtonClick;
  platform::Tween scaleTween;
  platform::Tween rotateTween;

  // Without a manager the button only gets its pointer component.
  void OnLoad(float scaleTo, float scaleDuration, float fadeTo, float fadeDuration, float delay,
              platform::Ease easeType, InterfaceClickableObjectsManager* manager);
  // With `fade`, every sprite tweens its alpha to `fadeTo`; without, its alpha is `side` at once.
  void doFade(bool fade, float side, float fadeTo, float fadeDuration, float delay);
  void ApplyButtonSettings(float rotation, float rotationSpeed, float overScale, float scaleSpeed);
  void gameButtonMouseEvent(platform::SceneObject* target, events::MouseEventType type);
};

}  // namespace shell
