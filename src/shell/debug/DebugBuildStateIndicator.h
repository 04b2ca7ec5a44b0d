#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"

namespace VyrUtils::Interface::DebugUtils {

// Shows how the last game ended (green won, red otherwise) on a sprite. The first one of a run
// also sets up the settings and volumes for a scene started without the start-up scene.
class DebugBuildStateIndicator : public platform::Component {
 public:
  platform::Ref<platform::SpriteRenderer> sRenderer;
  // True until the first indicator of the run starts. Reset by Statics.
  static bool firstConstruct;

  void start() override;
};

}  // namespace VyrUtils::Interface::DebugUtils
