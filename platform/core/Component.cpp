/*
 * Passes a component's calls on to its scene object and, through it, to the engine and its routine
 * scheduler. Apart from setEnabled, these methods need owner_ to be set already.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const { return owner_->name(); }

void Component::setName(std::string name) { owner_->setName(std::move(name)); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an owner, or once destroyed, only the flag changes and the engine is not told.
  if (destroyed_ || !owner_) return;
  Engine& e = owner_->engine_;
  if (enabled) {
    // Before awake, or on an inactive object, enabling is only remembered in the flag.
    if (awoken_ && owner_->activeInHierarchy()) e.enableComponent(*this);
  } else {
    e.disableComponent(*this);
  }
}

RoutineHandle Component::startRoutine(Routine routine) {
  return owner_->engine_.routines().start(*this, std::move(routine));
}

void Component::stopRoutine(const RoutineHandle& handle) { owner_->engine_.routines().stop(handle); }

void Component::stopAllRoutines() { owner_->engine_.routines().stopAll(*this); }

void Component::invoke(const std::string& name, double delay, std::function<void()> fn) {
  // The -1 stands where invokeRepeating gives its period, marking a call that does not repeat.
  owner_->engine_.addInvoke(*this, name, delay, -1, std::move(fn));
}

void Component::invokeRepeating(const std::string& name, double delay, double period, std::function<void()> fn) {
  owner_->engine_.addInvoke(*this, name, delay, period, std::move(fn));
}

// The name goes by pointer so that the overloads without one can pass nullptr, meaning calls of
// any name.
void Component::cancelInvoke(const std::string& name) { owner_->engine_.cancelInvokes(*this, &name); }
void Component::cancelInvoke() { owner_->engine_.cancelInvokes(*this, nullptr); }
bool Component::isInvoking(const std::string& name) const { return owner_->engine_.hasInvokes(*this, &name); }
bool Component::isInvoking() const { return owner_->engine_.hasInvokes(*this, nullptr); }

}  // namespace platform
