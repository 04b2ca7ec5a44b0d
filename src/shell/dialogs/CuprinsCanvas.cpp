/*
 * Opens the contents dialog with mouse event capture switched off; closing hides it at once and
 * raises the closed event 0.1 seconds later, leaving a listener to switch capture on again.
 */
#include "src/shell/dialogs/CuprinsCanvas.h"

#include "platform/core/SceneObject.h"
#include "src/events/MouseEventProccessor.h"

namespace VyrUtils::Interface::UI {

void CuprinsCanvas::start() {
  if (closeButton) closeButton->onClick.add(this, &CuprinsCanvas::closeMe);
}

void CuprinsCanvas::Activate() {
  events::MouseEventProccessor::Instance().captureEvents(false);
  sceneObject().setActive(true);
}

void CuprinsCanvas::closeMe() {
  sceneObject().setActive(false);
  invoke("dispatchClosed", 0.1, [this] { dispatchClosed(); });
}

}  // namespace VyrUtils::Interface::UI
