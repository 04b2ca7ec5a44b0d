#include "src/common/components/StandaloneCoroutineHelper.h"

#include <utility>

#include "platform/core/Engine.h"

namespace common {

platform::RoutineHandle StandaloneCoroutineHelper::StartCoroutine(platform::Routine routine, std::string name,
                                                                  DestroyMode destroyMode,
                                                                  bool persistTroughSceneLoad) {
  platform::SceneObject& host = platform::SceneObject::create(std::move(name));
  return StartCoroutine(std::move(routine), host, destroyMode, persistTroughSceneLoad);
}

platform::RoutineHandle StandaloneCoroutineHelper::StartCoroutine(platform::Routine routine,
                                                                  platform::SceneObject& target,
                                                                  DestroyMode destroyMode,
                                                                  bool persistTroughSceneLoad) {
  if (persistTroughSceneLoad) platform::dontDestroyOnLoad(target);
  return target.addComponent<StandaloneCoroutineHelper>().InternalStart(std::move(routine), destroyMode);
}

platform::RoutineHandle StandaloneCoroutineHelper::InternalStart(platform::Routine routine, DestroyMode destroyMode) {
  return startRoutine(Host(std::move(routine), destroyMode));
}

platform::Routine StandaloneCoroutineHelper::Host(platform::Routine routine, DestroyMode destroyMode) {
  bool more = true;
  while (more) {
    try {
      more = routine.moveNext();
    } catch (...) {
      // The error still ends this routine; the engine reports it.
      DoDestroy(destroyMode);
      throw;
    }
    co_yield platform::nextFrame();
  }
  DoDestroy(destroyMode);
}

void StandaloneCoroutineHelper::DoDestroy(DestroyMode destroyMode) {
  switch (destroyMode) {
    case DestroyMode::NONE: break;
    case DestroyMode::DELAYED: platform::destroy(sceneObject()); break;
    case DestroyMode::IMMIDIATE: platform::destroyImmediate(&sceneObject()); break;
  }
}

}  // namespace common
