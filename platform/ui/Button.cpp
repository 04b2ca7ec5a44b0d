/*
 * Passes on clicks of pointer button 0 and ignores the others.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::onPointerClick(const PointerEventData& data) {
  if (data.button != 0 || !isInteractable()) return;
  onClick.invoke();
}

}  // namespace platform
