#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace platform {

enum class EventTriggerType { POINTER_ENTER, POINTER_EXIT, POINTER_DOWN, POINTER_UP, POINTER_CLICK };

// Lists of callbacks for the pointer events of its object, filled by the scene's builder where an
// editor would bind them. Like any handler, it takes those events from the object's parents.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler {
 public:
  UiEvent<const PointerEventData&>& on(EventTriggerType type) { return lists_[static_cast<size_t>(type)]; }

  void onPointerEnter(const PointerEventData& data) override { on(EventTriggerType::POINTER_ENTER).invoke(data); }
  void onPointerExit(const PointerEventData& data) override { on(EventTriggerType::POINTER_EXIT).invoke(data); }
  void onPointerDown(const PointerEventData& data) override { on(EventTriggerType::POINTER_DOWN).invoke(data); }
  void onPointerUp(const PointerEventData& data) override { on(EventTriggerType::POINTER_UP).invoke(data); }
  void onPointerClick(const PointerEventData& data) override { on(EventTriggerType::POINTER_CLICK).invoke(data); }

 private:
  std::array<UiEvent<const PointerEventData&>, 5> lists_;
};

}  // namespace platform
