/*
 * Keeps subscriptions in an immutable list behind a shared pointer. Adding or removing builds a
 * new list under the mutex and swaps it in, while raise() holds on to the old one and calls
 * handlers without the lock. Entries tied to an owner are skipped once its id is no longer live,
 * and the next add sweeps them out.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

using SubscriptionId = uint64_t;

// Multicast event: subscriptions kept in order, duplicates allowed, one entry removed per
// unsubscribe, the list snapshotted when raised. Subscribing is safe from any thread.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  SubscriptionId subscribe(Handler handler) { return add(std::move(handler), nullptr, {}); }

  // Dropped once `owner` is destroyed; scene components listening to longer-lived publishers use this.
  SubscriptionId subscribe(const Object* owner, Handler handler) { return add(std::move(handler), owner, {}); }

  // Member-function subscriptions compare equal by (instance, method), so the same pair can be
  // removed again without keeping the id.
  template <class C, class M>
  requires std::is_member_function_pointer_v<M> SubscriptionId subscribe(C* instance, M method) {
    return add([instance, method](Args... args) { (instance->*method)(args...); }, asOwner(instance),
               keyOf(instance, method));
  }
  template <class C, class M>
  requires std::is_member_function_pointer_v<M>
  bool unsubscribe(C* instance, M method) {
    // Matches only entries made by the member-function subscribe; the others carry an empty method
    // key, which never equals a real one.
    return removeLast([key = keyOf(instance, method)](const Entry& e) { return e.key == key; });
  }

  bool unsubscribe(SubscriptionId id) {
    return removeLast([id](const Entry& e) { return e.id == id; });
  }

  void clear() {
    std::lock_guard lock(mutex_);
    // A raise already in progress still walks its old list.
    entries_ = std::make_shared<const std::vector<Entry>>();
  }

  bool hasSubscribers() const {
    std::lock_guard lock(mutex_);
    for (const auto& e : *entries_)
      if (e.alive()) return true;
    return false;
  }

  size_t subscriberCount() const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& e : *entries_) n += e.alive() ? 1 : 0;
    return n;
  }

  // Calls every handler of the snapshot; an exception from a handler propagates to the raiser.
  void raise(Args... args) const {
    std::shared_ptr<const std::vector<Entry>> snapshot;
    {
      // The lock covers only the pointer copy. The mutex is not recursive, so a handler that
      // subscribes or raises again would deadlock if it were still held.
      std::lock_guard lock(mutex_);
      snapshot = entries_;
    }
    for (const auto& e : *snapshot)
      if (e.alive()) e.handler(args...);
  }
  void operator()(Args... args) const { raise(args...); }

 private:
  struct Key {
    const void* instance = nullptr;
    std::vector<unsigned char> method;
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    SubscriptionId id;
    Handler handler;
    // Tells an entry without an owner, which lives until removed, from one whose owner has died.
    bool owned;
    ObjectId owner;
    Key key;
    bool alive() const { return !owned || ObjectTable::isLive(owner); }
  };

  // A type that is neither polymorphic nor an Object gives no owner, so its subscription must be
  // removed by hand.
  template <class C>
  static const Object* asOwner(C* instance) {
    if constexpr (std::is_polymorphic_v<C> || std::is_base_of_v<Object, C>)
      return asObject(instance);
    else
      return nullptr;
  }

  template <class C, class M>
  static Key keyOf(C* instance, M method) {
    Key k;
    k.instance = instance;
    k.method.resize(sizeof(M));
    // Member pointers of different classes have different types, so their raw bytes serve as a
    // common form to compare.
    std::memcpy(k.method.data(), &method, sizeof(M));
    return k;
  }

  SubscriptionId add(Handler handler, const Object* owner, Key key) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<std::vector<Entry>>();
    next->reserve(entries_->size() + 1);
    // Dead entries are left behind in the copy: three entries with one dead become two plus the
    // new one.
    for (const auto& e : *entries_)
      if (e.alive()) next->push_back(e);
    SubscriptionId id = ++lastId_;
    next->push_back(
        Entry{id, std::move(handler), owner != nullptr, owner ? owner->instanceId() : ObjectId{}, std::move(key)});
    entries_ = std::move(next);
    return id;
  }

  template <class Pred>
  bool removeLast(Pred pred) {
    std::lock_guard lock(mutex_);
    // Searches from the back, so removing A from [A, B, A] leaves [A, B]. The decrement inside the
    // condition handles an empty list without wrapping the index.
    for (size_t i = entries_->size(); i-- > 0;) {
      if (!pred((*entries_)[i])) continue;
      auto next = std::make_shared<std::vector<Entry>>(*entries_);
      next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
      entries_ = std::move(next);
      return true;
    }
    return false;
  }

  mutable std::mutex mutex_;
  // Never null, so the methods dereference it unchecked.
  std::shared_ptr<const std::vector<Entry>> entries_ = std::make_shared<const std::vector<Entry>>();
  SubscriptionId lastId_ = 0;
};

}  // namespace platform
