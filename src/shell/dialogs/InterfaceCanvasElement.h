#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"

namespace VyrUtils::Interface::UI {

// A dialog of the main menu: opened with Activate, closed with closeMe; tells who listens when it
// has closed.
class InterfaceCanvasElement : public platform::Component {
 public:
  platform::Event<InterfaceCanvasElement*> ElementClosed;
  platform::Ref<platform::Canvas> canvas;

  void awake() override { canvas = getComponent<platform::Canvas>(); }

  virtual void dispatchClosed() {
    if (ElementClosed.hasSubscribers()) ElementClosed.raise(this);
  }
  virtual void Activate() = 0;
  virtual void closeMe() = 0;
};

}  // namespace VyrUtils::Interface::UI
