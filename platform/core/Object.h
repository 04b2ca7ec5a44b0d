#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr bool isNone() const { return index == 0; }
};

class Object;

// Slots of every live engine object. A destroyed slot bumps its generation, so every
// stale handle reads as none. Main thread only.
class ObjectTable {
 public:
  static ObjectId add(Object* object);
  static void release(ObjectId id);
  static bool isLive(ObjectId id) {
    const std::vector<Slot>& table = slots();
    return id.index != 0 && id.index < table.size() && table[id.index].generation == id.generation &&
           table[id.index].object != nullptr;
  }
  static Object* get(ObjectId id) { return isLive(id) ? slots()[id.index].object : nullptr; }
  static size_t liveCount();

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Slot>& slots();
  static std::vector<uint32_t>& freeList();
};

// Base of everything a handle can point at: scene objects, components, assets.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId instanceId() const { return id_; }
  bool isAlive() const { return ObjectTable::isLive(id_); }
  const std::string& name() const { return name_; }
  virtual void setName(std::string name) { name_ = std::move(name); }

 protected:
  // Makes every handle to this object none while its memory stays valid.
  void invalidate();

 private:
  ObjectId id_;
  std::string name_;
};

template <class T>
const Object* asObject(const T* p) {
  if constexpr (std::is_base_of_v<Object, T>)
    return static_cast<const Object*>(p);
  else
    return dynamic_cast<const Object*>(p);
}

// Weak handle: an id plus the pointer it was made from, trusted only while the id is live.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p) {
    if (const Object* o = p ? asObject(p) : nullptr) id_ = o->instanceId();
    if (id_.isNone()) ptr_ = nullptr;
  }
  Ref(T& r) : Ref(&r) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return ObjectTable::isLive(id_) ? ptr_ : nullptr; }
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }
  explicit operator bool() const { return get() != nullptr; }
  bool isNone() const { return get() == nullptr; }
  ObjectId id() const { return id_; }
  void reset() { *this = Ref(); }

  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* checked() const;
  T* ptr_ = nullptr;
  ObjectId id_;
};

[[noreturn]] void throwDestroyedAccess(const std::type_info& type);

template <class T>
T* Ref<T>::checked() const {
  T* p = get();
  if (!p) throwDestroyedAccess(typeid(T));
  return p;
}

}  // namespace platform
