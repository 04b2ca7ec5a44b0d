#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class Graphic;

// Base of the controls: whether they take input, and the tint of their target graphic while
// pressed or not interactable. A press on an interactable control selects it.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler, public SelectHandler {
 public:
  struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
  };

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  // Interactable, enabled and on an active object.
  bool isInteractable() const { return interactable_ && isActiveAndEnabled(); }
  bool isPressed() const { return pressed_ && isInteractable(); }

  // The graphic on its own object until set.
  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* graphic);
  const ColorBlock& colors() const { return colors_; }
  void setColors(const ColorBlock& colors);

  void onPointerDown(const PointerEventData& data) override;
  void onPointerUp(const PointerEventData& data) override;
  void onSelect() override {}
  void onDeselect() override {}

  void awake() override;
  void onEnable() override { applyTint(); }
  void onDisable() override;

 protected:
  void applyTint();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Ref<Graphic> targetGraphic_;
  bool targetSet_ = false;
  ColorBlock colors_;
};

}  // namespace platform
