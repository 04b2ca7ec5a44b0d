#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "src/shell/dialogs/InterfaceCanvasElement.h"

namespace VyrUtils::Interface::UI {

// The table of contents; its lines are the scene's content.
class CuprinsCanvas : public InterfaceCanvasElement {
 public:
  platform::Ref<platform::Button> closeButton;

  void start() override;
  void Activate() override;
  // Tells the listeners a moment later, once the dialog is gone.
  void closeMe() override;
};

}  // namespace VyrUtils::Interface::UI
