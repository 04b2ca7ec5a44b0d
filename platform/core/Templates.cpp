/*
 * Builds object trees from named builder functions, either as a cached prototype or as a fresh
 * copy. Both mark their root with the template name, and that mark lets instantiateComponent climb
 * from any component to the root of its template. It then builds a new copy through the same
 * builder and finds the matching component by position, so a builder must produce the same shape
 * each time.
 */
#include "platform/core/Templates.h"

#include <stdexcept>

#include "platform/core/Engine.h"

namespace platform {

std::map<std::string, Templates::Builder>& Templates::registry() {
  static std::map<std::string, Builder> r;
  return r;
}

Templates& Templates::get() { return Engine::current().templates(); }

void Templates::registerTemplate(const std::string& name, Builder builder) { registry()[name] = std::move(builder); }

bool Templates::isRegistered(const std::string& name) { return registry().count(name) > 0; }

static const Templates::Builder& builderOf(const std::map<std::string, Templates::Builder>& r,
                                           const std::string& name) {
  auto it = r.find(name);
  if (it == r.end()) throw std::invalid_argument("No template named '" + name + "'");
  return it->second;
}

SceneObject& Templates::prototype(const std::string& name) {
  if (auto it = prototypes_.find(name); it != prototypes_.end() && it->second->isAlive()) return *it->second;
  // Looked up before anything is created, so an unknown name throws without leaving a holder or a
  // root behind.
  const Builder& builder = builderOf(registry(), name);
  if (!prototypeHolder_ || !prototypeHolder_->isAlive()) {
    prototypeHolder_ = &engine_.createObject("Prototypes");
    // Switched off before any prototype is placed under it, so objects below it are never active
    // in the hierarchy, whatever their own flag says.
    prototypeHolder_->setActive(false);
    prototypeHolder_->setHidden(true);
    prototypeHolder_->sceneId_ = PROTOTYPE_SCENE;
  }
  Engine::BuildScope scope(engine_);
  SceneObject& root = engine_.createObject(name, prototypeHolder_);
  root.templateName_ = name;
  builder(root);
  prototypes_[name] = &root;
  return root;
}

SceneObject& Templates::build(const std::string& name, SceneObject* parent, std::optional<Vec3> position,
                              std::optional<Quat> rotation) {
  const Builder& builder = builderOf(registry(), name);
  Engine::BuildScope scope(engine_);
  SceneObject& root = engine_.createObject(name + "(Clone)", parent);
  root.templateName_ = name;
  builder(root);
  // Applied after the builder, so a given position or rotation overrides what the builder set, and
  // an absent one leaves it alone.
  if (position) root.transform().setPosition(*position);
  if (rotation) root.transform().setRotation(*rotation);
  return root;
}

SceneObject& Templates::instantiate(const std::string& name, SceneObject* parent) {
  return build(name, parent, std::nullopt, std::nullopt);
}

SceneObject& Templates::instantiate(const std::string& name, Vec3 position, Quat rotation, SceneObject* parent) {
  return build(name, parent, position, rotation);
}

Component& Templates::instantiateComponent(const Component& prototype, std::optional<Vec3> position,
                                           std::optional<Quat> rotation, SceneObject* parent) {
  // The path from the template root to the component's object, as child indices.
  std::vector<int> path;
  const SceneObject* o = &prototype.sceneObject();
  // Stops at the nearest object carrying a template name, which is the innermost template when one
  // is built inside another. Reaching a parentless object without a name means the component came
  // from no template.
  while (o->templateName_.empty()) {
    if (!o->parent()) throw std::invalid_argument("Only components of templates can be instantiated");
    path.push_back(o->transform().siblingIndex());
    o = o->parent();
  }
  const std::string name = o->templateName_;
  auto comps = prototype.sceneObject().components();
  // The position among the object's live components, so several of the same type on one object
  // stay distinct.
  size_t index = 0;
  while (index < comps.size() && comps[index] != &prototype) ++index;

  SceneObject& copy = build(name, parent, position, rotation);
  SceneObject* target = &copy;
  // The path was recorded from the component upwards, so it is followed backwards. For a component
  // on child 2 of the root's child 0 the path is {2, 0}, and the walk takes child 0, then child 2.
  for (auto it = path.rbegin(); it != path.rend(); ++it) target = &target->transform().child(*it).sceneObject();
  auto copies = target->components();
  // Catches a copy with too few components here; a component of another type at this position is
  // found by the cast in the calling template.
  if (index >= copies.size()) throw std::logic_error("Template '" + name + "' built a different shape");
  return *copies[index];
}

SceneObject& instantiate(const Template& t, SceneObject* parent) {
  return Templates::get().instantiate(t.name, parent);
}

SceneObject& instantiate(const Template& t, Vec3 position, Quat rotation, SceneObject* parent) {
  return Templates::get().instantiate(t.name, position, rotation, parent);
}

}  // namespace platform
