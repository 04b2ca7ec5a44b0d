#pragma once

#include "platform/core/Object.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class RectTransform;

// A value between a minimum and a maximum, growing left to right. The fill rectangle's right
// anchor and the handle's anchors follow the value; pressing or dragging in the handle's area (the
// handle's parent, else the fill's parent, else the slider) sets the value under the pointer.
// onValueChanged is raised only when the value really changes, also when set from code.
class Slider : public Selectable, public DragHandler {
 public:
  UiEvent<float> onValueChanged;

  float minValue() const { return minValue_; }
  void setMinValue(float v);
  float maxValue() const { return maxValue_; }
  void setMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool on);

  float value() const { return value_; }
  void setValue(float v) { set(v, true); }
  void setValueWithoutNotify(float v) { set(v, false); }
  // 0 at the minimum, 1 at the maximum.
  float normalizedValue() const;
  void setNormalizedValue(float t);

  RectTransform* fillRect() const { return fillRect_.get(); }
  void setFillRect(RectTransform* rect);
  RectTransform* handleRect() const { return handleRect_.get(); }
  void setHandleRect(RectTransform* rect);

  void onPointerDown(const PointerEventData& data) override;
  void onDrag(const PointerEventData& data) override;

 private:
  void set(float v, bool notify);
  void updateVisuals();
  void followPointer(const PointerEventData& data);

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
};

}  // namespace platform
