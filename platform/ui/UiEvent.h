#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "platform/core/Event.h"

namespace platform {

// A list of callbacks that a control raises and a scene builder fills, as an editor would bind
// them: added in order, removed one entry at a time, raised in order on a snapshot. A member
// function of a component is dropped with that component.
template <class... Args>
class UiEvent {
 public:
  SubscriptionId add(std::function<void(Args...)> listener) { return event_.subscribe(std::move(listener)); }
  template <class C, class M>
  SubscriptionId add(C* instance, M method) {
    return event_.subscribe(instance, method);
  }

  bool remove(SubscriptionId id) { return event_.unsubscribe(id); }
  template <class C, class M>
  bool remove(C* instance, M method) {
    return event_.unsubscribe(instance, method);
  }
  void clear() { event_.clear(); }
  size_t count() const { return event_.subscriberCount(); }

  // An exception from a listener stops the rest and reaches the caller; the event system reports
  // it on the console at its own boundary.
  void invoke(Args... args) const { event_.raise(args...); }

 private:
  Event<Args...> event_;
};

}  // namespace platform
