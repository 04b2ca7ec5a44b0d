#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UiQuad.h"

namespace platform {

class Camera;
class Canvas;
class RectTransform;

// Something a canvas draws inside its rectangle. Its colour is the one content and tweens set;
// a control's tint (pressed, disabled) is kept apart and multiplied in when drawn.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  Color tint() const { return tint_; }
  void setTint(Color c) { tint_ = c; }
  // Whether the pointer can hit it; a label over a button usually lets the hit through.
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }

  RectTransform& rectTransform() const;
  // The root canvas that draws it; none when it is under no canvas.
  const Canvas* canvas() const;

  // Whether a screen point seen through `camera` (none for an overlay) falls in its rectangle.
  virtual bool raycast(Vec2 screen, const Camera* camera) const;
  // What it draws, in its local units; `pixelsPerUnit` is how many device pixels a unit covers.
  virtual void addQuads(std::vector<UiQuad>& out, float pixelsPerUnit) const = 0;

  void awake() override;

 protected:
  Color drawColor() const { return multiply(color_, tint_); }

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace platform
