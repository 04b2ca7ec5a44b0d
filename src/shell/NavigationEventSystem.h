#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "src/shell/NavigationEventManager.h"
#include "src/shell/NavigationEventParams.h"

namespace shell {

using NavigationDelegate = platform::Event<std::shared_ptr<NavigationEventParams>>::Handler;

// The navigation START and COMPLETE events of the current scene. The instance lives as long as
// the scene that holds its manager object; its unload replaces the instance with a fresh one.
class NavigationEventSystem {
 public:
  using NavigationEvent = platform::Event<std::shared_ptr<NavigationEventParams>>;

  // The current instance, made when there is none, with a manager object in the active scene.
  static std::shared_ptr<NavigationEventSystem> getInstance();
  // Empties the current instance's events and makes a fresh current instance.
  static void reset();

  // The current instance without making one; none before the first getInstance.
  static std::shared_ptr<NavigationEventSystem> currentInstance() { return instance_; }

  NavigationEventSystem(const NavigationEventSystem&) = delete;
  NavigationEventSystem& operator=(const NavigationEventSystem&) = delete;

  // Reaches the navigator first, so it listens on this instance.
  void dispatchNavivigationStartEvent(std::shared_ptr<NavigationEventParams> param);
  void dispatchNavivigationCompleteEvent(std::shared_ptr<NavigationEventParams> param);

  // The manager object of this instance, or none.
  NavigationEventManager* manager() const { return manager_.get(); }

  // The navigator is the subscriber.
  NavigationEvent NavigationStartEvent;
  // Raised once a load has finished and the loading screen is gone.
  NavigationEvent NavigationCompleteEvent;

 private:
  NavigationEventSystem() = default;
  void checkOrCreateManager();

  static inline std::shared_ptr<NavigationEventSystem> instance_;

  platform::Ref<NavigationEventManager> manager_;
};

}  // namespace shell
