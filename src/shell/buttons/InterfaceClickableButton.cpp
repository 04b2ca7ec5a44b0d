/*
 * Puts a menu button into its starting look and stores the numbers for its hover motion. OnLoad
 * reads occurrenceType from the manager and picks the appearance, with doFade setting or tweening
 * the alpha of the sprites and scaleTween holding the growth. The manager calls OnLoad first and
 * ApplyButtonSettings after it, once per button it finds.
 */
#include "src/shell/buttons/InterfaceClickableButton.h"

#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/ValueTweens.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/events/MouseEventSystem.h"
#include "src/shell/buttons/InterfaceClickableObjectsManager.h"

namespace shell {

using OccurrenceType = InterfaceClickableObjectsManager::OccurrenceType;

void InterfaceClickableButton::OnLoad(float scaleTo, float scaleDuration, float fadeTo, float fadeDuration, float delay,
                                      platform::Ease easeType, InterfaceClickableObjectsManager* manager) {
  if (manager) {
    switch (manager->occurrenceType) {
      case OccurrenceType::FADE:
        // The alpha must drop to 0 before the tween is made, so the button stays invisible through
        // the delay and then fades in. With a delay of 0.5 and a fadeDuration of 1 it reaches
        // fadeTo after 1.5 seconds.
        doFade(false, 0, fadeTo, fadeDuration, delay);
        doFade(true, 0, fadeTo, fadeDuration, delay);
        break;
      case OccurrenceType::SCALE:
        // Here the zero scale hides the button, not the alpha, which goes straight to 1 so that
        // the sprites show as soon as they grow.
        transform().setLocalScale({0, 0, 0});
        doFade(false, 1, fadeTo, fadeDuration, delay);
        scaleTween = platform::tweenLocalScale(transform(), {scaleTo, scaleTo, scaleTo}, scaleDuration)
                         .setEase(easeType)
                         .setDelay(delay);
        break;
      case OccurrenceType::NONE:
        // Full size and opaque at once; the fade values passed on are ignored when the first
        // argument is false.
        transform().setLocalScale({1, 1, 1});
        doFade(false, 1, fadeTo, fadeDuration, delay);
        break;
    }
  }
  common::GetOrAddComponent<events::MouseEventSystem>(sceneObject())
      .MouseEvent.subscribe(this, &InterfaceClickableButton::gameButtonMouseEvent);
}

void InterfaceClickableButton::doFade(bool fade, float side, float fadeTo, float fadeDuration, float delay) {
  for (auto* sprite : sceneObject().getComponentsInChildren<platform::SpriteRenderer>(true)) {
    if (fade)
      platform::tweenAlpha(*sprite, fadeTo, fadeDuration).setDelay(delay);
    else
      sprite->setColor(sprite->color().withAlpha(side));
  }
}

void InterfaceClickableButton::ApplyButtonSettings(float rotation, float rotationSpeed, float overScale,
                                                   float scaleSpeed) {
  this->rotation = rotation;
  this->rotationSpeed = rotationSpeed;
  this->overScale = overScale;
  this->scaleSpeed = scaleSpeed;
}

void InterfaceClickableButton::gameButtonMouseEvent(platform::SceneObject*, events::MouseEventType) {}

}  // namespace shell
