#pragma once

#include "platform/core/Component.h"

namespace VyrUtils::Interface::DebugUtils {

// On an interface button: shows its object's name on the label of its first child and, when
// clicked, opens the scene of that name at once, without navigation or a loading screen.
class DebugSceneButton : public platform::Component {
 public:
  void awake() override;
  void doClick();
};

}  // namespace VyrUtils::Interface::DebugUtils
