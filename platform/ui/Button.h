#pragma once

#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// Raises onClick when pressed and released over it while interactable.
class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick;

  void onPointerClick(const PointerEventData& data) override;
};

}  // namespace platform
