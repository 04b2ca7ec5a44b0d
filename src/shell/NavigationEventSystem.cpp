/*
 * Hands out one shared pair of navigation events and ties it to the scene: each getInstance call
 * also makes sure that a manager object exists. Dispatching raises an event only when it has
 * subscribers. A reset swaps in a new instance, so a pointer kept from before it no longer reaches
 * the current listeners.
 */
#include "src/shell/NavigationEventSystem.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Statics.h"
#include "src/shell/Navigator.h"

namespace shell {

namespace {
// A test's subscribers must not reach the next test.
platform::StaticReset resetInstance{[] { NavigationEventSystem::reset(); }};
}  // namespace

std::shared_ptr<NavigationEventSystem> NavigationEventSystem::getInstance() {
  if (!instance_) instance_ = std::shared_ptr<NavigationEventSystem>(new NavigationEventSystem());
  instance_->checkOrCreateManager();
  return instance_;
}

void NavigationEventSystem::reset() {
  // Others may still share the old instance, so its subscribers are dropped explicitly rather than
  // left to its destruction.
  if (instance_) {
    instance_->NavigationStartEvent.clear();
    instance_->NavigationCompleteEvent.clear();
    instance_->manager_.reset();
  }
  instance_ = std::shared_ptr<NavigationEventSystem>(new NavigationEventSystem());
}

void NavigationEventSystem::checkOrCreateManager() {
  if (manager_) return;
  auto& object = platform::SceneObject::create(NavigationEventManager::OBJECT_NAME);
  manager_ = &object.addComponent<NavigationEventManager>();
}

void NavigationEventSystem::dispatchNavivigationStartEvent(std::shared_ptr<NavigationEventParams> param) {
  Navigator::getInstance();
  if (NavigationStartEvent.hasSubscribers()) NavigationStartEvent.raise(std::move(param));
}

void NavigationEventSystem::dispatchNavivigationCompleteEvent(std::shared_ptr<NavigationEventParams> param) {
  if (NavigationCompleteEvent.hasSubscribers()) NavigationCompleteEvent.raise(std::move(param));
}

}  // namespace shell
