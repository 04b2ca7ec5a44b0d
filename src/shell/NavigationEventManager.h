#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace shell {

// Ties the current navigation event system to the scene it was made in: when that scene
// unloads, this component dies and the event system is replaced.
class NavigationEventManager : public platform::Component {
 public:
  static constexpr const char* OBJECT_NAME = "NAVIGATION_EVENT_MANAGER";

  // The manager made last, or none.
  static NavigationEventManager* Instance() { return instance_.get(); }

  NavigationEventManager();

 protected:
  void onDestroy() override;

 private:
  static inline platform::Ref<NavigationEventManager> instance_;
};

}  // namespace shell
