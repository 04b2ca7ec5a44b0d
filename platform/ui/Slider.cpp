/*
 * Maps a number in a range to anchors on the fill and handle, and maps pointer positions back to
 * the number. Value changes go through set, which limits, rounds, stores, redraws and then
 * notifies. Pointer input becomes a fraction of an area's width and takes the same route through
 * setNormalizedValue.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Slider::setMinValue(float v) {
  minValue_ = v;
  set(value_, true);
  // Needed even though set redraws, because set returns early when the value is unchanged. Going
  // from a minimum of 0 to -10 leaves a value of 5 alone but moves its fraction.
  updateVisuals();
}

void Slider::setMaxValue(float v) {
  maxValue_ = v;
  set(value_, true);
  updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
  // Turning this on rounds the current value at once, so 2.6 becomes 3 and listeners are told.
  wholeNumbers_ = on;
  set(value_, true);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero, so it reads as the minimum end.
  if (mathf::approximately(minValue_, maxValue_)) return 0;
  return mathf::clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

// Works for a reversed range too: from 10 down to 0, a fraction of 0.25 gives 7.5.
void Slider::setNormalizedValue(float t) { setValue(minValue_ + (maxValue_ - minValue_) * mathf::clamp01(t)); }

void Slider::setFillRect(RectTransform* rect) {
  fillRect_ = rect;
  updateVisuals();
}

void Slider::setHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  updateVisuals();
}

void Slider::set(float v, bool notify) {
  // A maximum below the minimum still gives a range.
  float next = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  if (wholeNumbers_) next = std::round(next);
  if (next == value_) return;
  value_ = next;
  updateVisuals();
  // Comes last, so listeners see the new value and the moved rectangles.
  if (notify) onValueChanged.invoke(value_);
}

void Slider::updateVisuals() {
  float t = normalizedValue();
  if (auto* fill = fillRect_.get()) {
    // Only the horizontal anchors are driven; the vertical ones keep what the layout gave them.
    fill->setAnchorMin({0, fill->anchorMin().y});
    fill->setAnchorMax({t, fill->anchorMax().y});
  }
  if (auto* handle = handleRect_.get()) {
    handle->setAnchorMin({t, handle->anchorMin().y});
    handle->setAnchorMax({t, handle->anchorMax().y});
  }
}

void Slider::followPointer(const PointerEventData& data) {
  RectTransform* area = nullptr;
  if (auto* h = handleRect_.get()) area = h->parentRect();
  if (!area)
    if (auto* f = fillRect_.get()) area = f->parentRect();
  if (!area) area = &RectTransform::require(sceneObject());
  auto local = area->screenPointToLocal(data.position, data.pressEventCamera.get());
  if (!local) return;
  Rect r = area->rect();
  if (r.width <= 0) return;
  // Measured from the left edge, as local x is relative to the pivot. In an area 200 wide starting
  // at -100, a local x of 50 gives 0.75; positions outside are clamped to the ends.
  setNormalizedValue((local->x - r.x) / r.width);
}

void Slider::onPointerDown(const PointerEventData& data) {
  // The base call marks the control as pressed, which onDrag requires before it follows the
  // pointer.
  Selectable::onPointerDown(data);
  if (data.button == 0 && isInteractable()) followPointer(data);
}

void Slider::onDrag(const PointerEventData& data) {
  if (data.button == 0 && isPressed()) followPointer(data);
}

}  // namespace platform
