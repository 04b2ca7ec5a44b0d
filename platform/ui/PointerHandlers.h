#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

// What a component implements to be told about the pointer. The event system looks for the
// nearest object, from the one under the pointer up through its parents, that has a component
// implementing the interface, and tells every such component on it.
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void onPointerEnter(const PointerEventData& data) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void onPointerExit(const PointerEventData& data) = 0;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(const PointerEventData& data) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(const PointerEventData& data) = 0;
};

// A press and release on the same element.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(const PointerEventData& data) = 0;
};

// Every frame the pointer moves while the press that began on this element is held.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onDrag(const PointerEventData& data) = 0;
};

// The event system's selection moving to or away from this element.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void onSelect() = 0;
  virtual void onDeselect() = 0;
};

}  // namespace platform
