#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

class Engine;

using SceneId = uint32_t;

// A named node of a scene: an active flag, a transform, children and components.
class SceneObject : public Object {
 public:
  ~SceneObject() override;

  // Made in the active scene (or the scene being built), under `parent` when given.
  static SceneObject& create(std::string name, SceneObject* parent = nullptr);
  // The first active object with that name, in hierarchy order; none when there is no such object.
  static SceneObject* find(std::string_view name);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  SceneObject* parent() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  bool hidden() const { return hidden_; }
  void setHidden(bool hidden) { hidden_ = hidden; }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  SceneId sceneId() const { return sceneId_; }
  bool isPrototype() const;

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from platform::Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    attach(std::move(owned));
    return component;
  }

  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }

  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    getComponents(out);
    return out;
  }
  // The same into a caller's buffer (cleared first), so per-frame callers need not allocate.
  template <class T>
  size_t getComponents(std::vector<T*>& results) const {
    results.clear();
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) results.push_back(t);
    return results.size();
  }

  // Depth first, self first; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    visit(includeInactive, [&](const SceneObject& o) {
      found = o.getComponent<T>();
      return found == nullptr;
    });
    return found;
  }

  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    visit(includeInactive, [&](const SceneObject& o) {
      for (auto* t : o.getComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }

  template <class T>
  T* getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent())
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }

  // By simple type name (namespaces removed).
  Component* getComponent(std::string_view typeName) const;
  std::vector<Component*> components() const;

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  friend class Templates;
  SceneObject(Engine& engine, std::string name);

  void attach(std::unique_ptr<Component> component);
  void onParentChanged(bool wasActive);
  int rootIndex() const;
  void setRootIndex(int index);

  // Pre-order walk; `fn` returns false to stop.
  template <class Fn>
  bool visit(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!fn(*this)) return false;
    for (auto* c : transform_.children())
      if (!c->sceneObject().visit(includeInactive, fn)) return false;
    return true;
  }

  Engine& engine_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool hidden_ = false;
  bool destroyed_ = false;
  bool hasDestroyedComponents_ = false;
  std::string tag_ = "Untagged";
  SceneId sceneId_ = 0;
  size_t storeIndex_ = 0;
  std::string templateName_;
};

template <class T>
T* Component::getComponent() const {
  return owner_->getComponent<T>();
}
template <class T>
std::vector<T*> Component::getComponents() const {
  return owner_->getComponents<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return owner_->getComponentInChildren<T>(includeInactive);
}

}  // namespace platform
