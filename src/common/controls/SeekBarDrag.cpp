#include "src/common/controls/SeekBarDrag.h"

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "src/common/logging/VYRLogger.h"

namespace common::controls {

using VyrUtils::Common::Logging::VYRLogger;

bool SeekBarDrag::pressedOn(const platform::Slider& bar) {
  return platform::Input::getMouseButtonDown(0) &&
         platform::EventSystem::current().currentSelectedObject() == &bar.sceneObject();
}

bool SeekBarDrag::track(bool pressedOnBar, bool& seeking, const platform::Object* context) {
  if (pressedOnBar) {
    VYRLogger::Log("should start seeking!", context);
    seeking = true;
  }
  if (!platform::Input::getMouseButtonUp(0) || !seeking) return false;
  VYRLogger::Log("should stop seeking!", context);
  seeking = false;
  return true;
}

}  // namespace common::controls
