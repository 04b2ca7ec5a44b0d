#pragma once

#include "src/shell/config/VersionDisplayAlignment.h"

namespace platform {
class SceneObject;
}

namespace VyrUtils::Interface::UI {

// The small "v<version>" caption of the main menu.
class VersionDisplayUtility {
 public:
  // The caption's label, or none when the font is missing (the empty canvas stays).
  static platform::SceneObject* ShowAppVersion(VersionDisplayAlignment alignment);
};

}  // namespace VyrUtils::Interface::UI
