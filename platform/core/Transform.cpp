/*
 * Keeps a tree of transforms that store only local values; world values are worked out on demand
 * by walking up the parents, so a parent's move needs no update of its children. Setters in world
 * space convert into the parent's space first. Edits pass through changed(), which bumps a shared
 * counter and lists the transform once until takeChanged() empties the list.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/SceneObject.h"

namespace platform {

Transform::~Transform() {
  // Out of the list at once, so it never dangles there nor grows it while nobody takes it.
  if (changedSlot_ < 0) return;
  // The last entry fills the freed slot and learns its new index, which avoids shifting the rest.
  // If this transform is itself the last, the steps only rewrite its own slot before the pop.
  Transform* last = changed_.back();
  changed_[static_cast<size_t>(changedSlot_)] = last;
  last->changedSlot_ = changedSlot_;
  changed_.pop_back();
}

void Transform::takeChanged(std::vector<Transform*>& out) {
  // Clearing first means the swap leaves changed_ empty, ready for the next round.
  out.clear();
  out.swap(changed_);
  // A slot of -1 lets the next change list the transform again, and keeps the destructor from
  // indexing the emptied list.
  for (Transform* t : out) t->changedSlot_ = -1;
}

void Transform::setLocalRotation(Quat q) {
  localRotation_ = q;
  // The stored angles no longer match the quaternion, so localEulerAngles() must derive them from
  // it.
  eulerValid_ = false;
  changed();
}

Vec3 Transform::localEulerAngles() const { return eulerValid_ ? localEuler_ : localRotation_.eulerAngles(); }

void Transform::setLocalEulerAngles(Vec3 degrees) {
  localRotation_ = Quat::euler(degrees);
  // Keep what was set, so 270 reads back as 270 and not -90.
  localEuler_ = degrees;
  eulerValid_ = true;
  changed();
}

Mat4 Transform::localToWorldMatrix() const {
  Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vec3 Transform::position() const {
  // A transform's own rotation and scale don't move its origin, so only the parent's matrix is
  // needed.
  return parent_ ? parent_->localToWorldMatrix().multiplyPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->worldToLocalMatrix().multiplyPoint(world) : world;
  changed();
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Solves parent * local = world for the local rotation.
void Transform::setRotation(Quat world) { setLocalRotation(parent_ ? parent_->rotation().inverse() * world : world); }

Vec3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  Vec3 p = parent_->lossyScale();
  return Vec3::scale(p, localScale_);
}

void Transform::setParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  // A cycle would make the walks up parent_ endless. isChildOf() also counts the transform itself
  // as a match.
  if (parent && (parent == this || parent->isChildOf(*this)))
    throw std::invalid_argument("A transform cannot be parented to itself or to one of its children");
  // The active state and world values depend on the old parent, so they are read before detach().
  bool wasActive = owner_.activeInHierarchy();
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  detach();
  parent_ = parent;
  changed();
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    setPosition(worldPos);
    setRotation(worldRot);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
    // Dividing by a parent scale near zero would blow up, so the world value is kept as the local
    // one. Otherwise a world scale of 6 under a parent scale of 2 gives 3.
    auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  // Runs last, so the owner sees the finished link and final local values.
  owner_.onParentChanged(wasActive);
}

void Transform::detach() {
  if (!parent_) return;
  changed();
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::child(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
  return *children_[static_cast<size_t>(index)];
}

Transform* Transform::find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    // Without a slash the count is npos and the part is the whole rest. "a/b" looks up "a", then
    // "b" beneath it; an empty path returns this transform.
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto* c : current->children_)
      if (c->owner_.name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

int Transform::siblingIndex() const {
  if (!parent_) return owner_.rootIndex();
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) {
    owner_.setRootIndex(index);
    return;
  }
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, so among four siblings the highest index is 3, which appends.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

// For a child, the oversized index relies on the clamp in setSiblingIndex() to mean the end.
void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

}  // namespace platform
