/*
 * Declares the table of named templates and the typed ways to instantiate them. Builders are
 * shared process-wide, while prototypes are kept per Templates object. The typed calls take a
 * component of a prototype as the key: the private, untyped instantiateComponent builds the copy
 * and finds its counterpart, and the public template casts that back to the caller's type. The
 * free functions at the end forward to the current engine's templates.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Engine;

// A named scene-object builder, as a field of a component: what gets instantiated.
struct Template {
  std::string name;
  bool isNone() const { return name.empty(); }
  explicit operator bool() const { return !name.empty(); }
};

// Named templates. Each instantiation builds a fresh copy; the prototype, built once and never
// active, can be read without instantiating.
class Templates {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  explicit Templates(Engine& engine) : engine_(engine) {}
  static Templates& get();

  // Registering a name again replaces its builder for later builds; a live cached prototype stays
  // as it was built.
  static void registerTemplate(const std::string& name, Builder builder);
  static bool isRegistered(const std::string& name);

  // Built on the first request and reused while it is alive. Throws std::invalid_argument when the
  // name has no builder.
  SceneObject& prototype(const std::string& name);
  template <class T>
  T* prototypeComponent(const std::string& name) {
    // Searches the prototype's root object only, not its children, and gives null when the root
    // has no such component.
    return prototype(name).getComponent<T>();
  }

  SceneObject& instantiate(const std::string& name, SceneObject* parent = nullptr);
  SceneObject& instantiate(const std::string& name, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

  // The same-type component of a fresh copy of the template that `prototypeComponent` belongs to.
  template <class T>
  requires std::is_base_of_v<Component, T> T& instantiate(const T& prototypeComponent,
                                                          std::optional<Vec3> position = {},
                                                          std::optional<Quat> rotation = {},
                                                          SceneObject* parent = nullptr) {
    Component& c = instantiateComponent(prototypeComponent, position, rotation, parent);
    // A reference cast throws std::bad_cast if the component at that position in the copy is not a
    // T.
    return dynamic_cast<T&>(c);
  }

 private:
  static std::map<std::string, Builder>& registry();
  // An empty position or rotation means the value set by the builder stays.
  SceneObject& build(const std::string& name, SceneObject* parent, std::optional<Vec3> position,
                     std::optional<Quat> rotation);
  Component& instantiateComponent(const Component& prototype, std::optional<Vec3> position,
                                  std::optional<Quat> rotation, SceneObject* parent);

  Engine& engine_;
  std::map<std::string, SceneObject*> prototypes_;
  // Null until a prototype is first built; one inactive, hidden parent then serves them all.
  SceneObject* prototypeHolder_ = nullptr;
};

// Conveniences over the current engine.
SceneObject& instantiate(const Template& t, SceneObject* parent = nullptr);
SceneObject& instantiate(const Template& t, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T& instantiate(const T& prototypeComponent, Vec3 position, Quat rotation,
                                                        SceneObject* parent = nullptr) {
  return Templates::get().instantiate(prototypeComponent, position, rotation, parent);
}
template <class T>
requires std::is_base_of_v<Component, T> T& instantiate(const T& prototypeComponent, SceneObject* parent = nullptr) {
  // Passing nullopt keeps the placement from the builder, where a zero position would move the
  // copy.
  return Templates::get().instantiate(prototypeComponent, std::nullopt, std::nullopt, parent);
}

}  // namespace platform
