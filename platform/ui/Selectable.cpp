/*
 * Tracks whether a control is interactable and pressed, and shows that as a tint on a target
 * graphic. State changes end in applyTint, which picks one colour from both flags; disabling
 * resets the graphic to white instead. Pointer presses also move the event system's selection to
 * this object.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Selectable::awake() { RectTransform::require(sceneObject()); }

void Selectable::setInteractable(bool on) {
  interactable_ = on;
  // Ends a press in progress, so the control doesn't come back as pressed when it is made
  // interactable again.
  if (!on) pressed_ = false;
  applyTint();
}

// The separate flag lets an explicit null mean no graphic at all, instead of falling back to the
// one on this object.
Graphic* Selectable::targetGraphic() const { return targetSet_ ? targetGraphic_.get() : getComponent<Graphic>(); }

void Selectable::setTargetGraphic(Graphic* graphic) {
  // The old graphic is released to white first, since applyTint won't reach it once the target
  // changes.
  if (Graphic* old = targetGraphic()) old->setTint(Color::white());
  targetGraphic_ = graphic;
  targetSet_ = true;
  applyTint();
}

void Selectable::setColors(const ColorBlock& colors) {
  colors_ = colors;
  applyTint();
}

void Selectable::onPointerDown(const PointerEventData& data) {
  if (data.button != 0 || !isInteractable()) return;
  pressed_ = true;
  EventSystem::current().setSelectedObject(&sceneObject());
  applyTint();
}

void Selectable::onPointerUp(const PointerEventData& data) {
  // Interactability isn't checked here, so a release clears the press in any state.
  if (data.button != 0) return;
  pressed_ = false;
  applyTint();
}

void Selectable::onDisable() {
  pressed_ = false;
  if (Graphic* g = targetGraphic()) g->setTint(Color::white());
}

void Selectable::applyTint() {
  Graphic* g = targetGraphic();
  if (!g) return;
  // Not being interactable takes precedence over being pressed. The multiplier below scales alpha
  // too: at 0.5, the default pressed colour becomes 0.39 per channel with alpha 0.5.
  Color c = !interactable_ ? colors_.disabledColor : pressed_ ? colors_.pressedColor : colors_.normalColor;
  float m = colors_.colorMultiplier;
  g->setTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

}  // namespace platform
