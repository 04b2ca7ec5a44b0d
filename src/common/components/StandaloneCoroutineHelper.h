#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace common {

// Hosts a routine for code that has no scene object of its own. The hosted routine advances one
// step per frame whatever it yields, so it must poll for what it waits on itself.
class StandaloneCoroutineHelper : public platform::Component {
 public:
  // What happens to the host object once the routine has ended.
  enum class DestroyMode { NONE = 0, DELAYED = 1, IMMIDIATE = 2 };

  // Hosts the routine on a new, empty object with that name.
  static platform::RoutineHandle StartCoroutine(platform::Routine routine, std::string name, DestroyMode destroyMode,
                                                bool persistTroughSceneLoad);
  // The target is the host: DELAYED and IMMIDIATE destroy it, with all its components.
  static platform::RoutineHandle StartCoroutine(platform::Routine routine, platform::SceneObject& target,
                                                DestroyMode destroyMode, bool persistTroughSceneLoad);

 private:
  platform::RoutineHandle InternalStart(platform::Routine routine, DestroyMode destroyMode);
  platform::Routine Host(platform::Routine routine, DestroyMode destroyMode);
  void DoDestroy(DestroyMode destroyMode);
};

}  // namespace common
