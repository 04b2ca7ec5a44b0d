#include "src/shell/NavigationEventManager.h"

#include "src/shell/NavigationEventSystem.h"

namespace shell {

NavigationEventManager::NavigationEventManager() { instance_ = this; }

void NavigationEventManager::onDestroy() {
  if (instance_.id() == instanceId()) instance_.reset();
  // A manager that is no longer the current system's (an older scene's) must not reset the new one.
  auto system = NavigationEventSystem::currentInstance();
  if (system && system->manager() == this) NavigationEventSystem::reset();
}

}  // namespace shell
