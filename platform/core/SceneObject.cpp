/*
 * Keeps a scene node's active state, components, scene id and root order in step with the engine.
 * The engine hears about an activity change only when the effective state, which depends on every
 * ancestor's flag, really flips. The transform holds the parent link, and onParentChanged repairs
 * what follows from it: the root list, the scene ids of the subtree and the active state. Root
 * order lives in one engine list shared by the roots of different scenes, so index code filters by
 * scene id.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/TypeName.h"

namespace platform {

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(engine), transform_(*this) {
  Object::setName(std::move(name));
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::create(std::string name, SceneObject* parent) {
  return Engine::current().createObject(std::move(name), parent);
}

SceneObject* SceneObject::find(std::string_view name) {
  SceneObject* found = nullptr;
  Engine::current().forEachActiveObject([&](SceneObject& o) {
    // The walk goes on after a match, so the check on found is what keeps the first one.
    if (!found && o.name() == name) found = &o;
  });
  return found;
}

SceneObject* SceneObject::parent() const { return transform_.parent() ? &transform_.parent()->sceneObject() : nullptr; }

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent())
    if (!o->activeSelf_) return false;
  return !destroyed_;
}

bool SceneObject::isPrototype() const { return sceneId_ == PROTOTYPE_SCENE; }

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  // Compared before and after the flag changes: under an inactive parent both are false, so the
  // flag is stored but the engine is not told.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  bool now = activeInHierarchy();
  if (was != now) engine_.activeChanged(*this, now);
}

void SceneObject::attach(std::unique_ptr<Component> component) {
  // The reference is taken first because the pointer is empty once it has been moved into the
  // list.
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  if (!destroyed_) engine_.componentAdded(c);
}

Component* SceneObject::getComponent(std::string_view typeName) const {
  for (auto& c : components_) {
    const Component& component = *c;
    // Compares the exact runtime type, so a base class name does not match a derived component,
    // unlike the template version with its dynamic_cast.
    if (!component.destroyed_ && simpleTypeName(typeid(component)) == typeName) return c.get();
  }
  return nullptr;
}

std::vector<Component*> SceneObject::components() const {
  std::vector<Component*> out;
  for (auto& c : components_)
    if (!c->destroyed_) out.push_back(c.get());
  return out;
}

// The parent link has already changed here, so the caller must pass in the active state from
// before the move.
void SceneObject::onParentChanged(bool wasActive) {
  bool isRoot = transform_.parent() == nullptr;
  auto& roots = engine_.roots_;
  bool listed = std::find(roots.begin(), roots.end(), this) != roots.end();
  if (isRoot && !listed) engine_.addRoot(*this);
  if (!isRoot && listed) engine_.removeRoot(*this);
  // A moved subtree takes the scene of its new parent; an object that becomes a root keeps the id
  // it had.
  if (!isRoot) {
    SceneId id = transform_.parent()->sceneObject().sceneId_;
    std::function<void(SceneObject&)> mark = [&](SceneObject& o) {
      o.sceneId_ = id;
      for (auto* t : o.transform_.children()) mark(t->sceneObject());
    };
    mark(*this);
  }
  bool now = activeInHierarchy();
  if (now != wasActive) engine_.activeChanged(*this, now);
}

// Counts only roots of the same scene. With roots A (scene 3), K (scene 1) and B (scene 3), B has
// index 1.
int SceneObject::rootIndex() const {
  int index = 0;
  for (auto* r : engine_.roots_) {
    if (r == this) return index;
    if (r->sceneId_ == sceneId_) ++index;
  }
  return index;
}

// Removes this object, then inserts it before the root that holds the index within the same scene.
// For A, K, B, C with only K in another scene, moving C to 1 gives A, K, C, B. An index past the
// last such root puts it at the end of the list.
void SceneObject::setRootIndex(int index) {
  auto& roots = engine_.roots_;
  roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
  int seen = 0;
  auto it = roots.begin();
  for (; it != roots.end(); ++it) {
    if ((*it)->sceneId_ != sceneId_) continue;
    if (seen == index) break;
    ++seen;
  }
  roots.insert(it, this);
}

}  // namespace platform
