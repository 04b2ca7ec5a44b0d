#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent, and its ordered children.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& sceneObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    changed();
  }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q);
  Vec3 localEulerAngles() const;
  void setLocalEulerAngles(Vec3 degrees);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    changed();
  }

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
  Vec3 lossyScale() const;

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vec3 transformPoint(Vec3 local) const { return localToWorldMatrix().multiplyPoint(local); }
  Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocalMatrix().multiplyPoint(world); }
  void translate(Vec3 delta) { setPosition(position() + delta); }
  void rotate(Vec3 eulerDegrees) { setLocalRotation(localRotation_ * Quat::euler(eulerDegrees)); }

  Transform* parent() const { return parent_; }
  // keepWorld keeps the world position, rotation and scale; otherwise the local values stay.
  void setParent(Transform* parent, bool keepWorld = true);
  Transform& root();
  bool isChildOf(const Transform& ancestor) const;

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& child(int index) const;
  // A child by name, or a path of names separated by '/'.
  Transform* find(std::string_view path) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  const std::vector<Transform*>& children() const { return children_; }

  // Bumped by every change of any transform's position, rotation, scale or parent, so a cache of
  // world matrices can tell in O(1) that nothing has moved since it was filled.
  static uint64_t changeCount() { return changes_; }
  // Moves into `out` every transform changed since the last call, each once; a transform whose
  // ancestor is listed moved too. Single consumer: the physics world.
  static void takeChanged(std::vector<Transform*>& out);

 private:
  friend class SceneObject;
  friend class Engine;
  void detach();
  void changed() {
    ++changes_;
    if (changedSlot_ < 0) {
      changedSlot_ = static_cast<int>(changed_.size());
      changed_.push_back(this);
    }
  }

  SceneObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localEuler_{};
  bool eulerValid_ = true;
  Vec3 localScale_{1, 1, 1};
  int changedSlot_ = -1;
  static inline uint64_t changes_ = 0;
  static inline std::vector<Transform*> changed_;
};

}  // namespace platform
