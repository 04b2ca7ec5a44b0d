#pragma once

#include <array>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Camera;
class SceneObject;

// The rectangle of a UI element inside its parent's rectangle. The anchors are fractions of the
// parent's rectangle; the pivot is the point of this rectangle (fractions, y up) that the
// anchored position places, measured from the anchors' reference point; the size is the anchors'
// span plus sizeDelta. The layout writes the object's local position from these values, so the
// transform's rotation and scale still apply. A rectangle whose parent has none places nothing
// and is sizeDelta big (the root canvas drives its own).
class RectTransform : public Component {
 public:
  // Whether an object has one.
  static RectTransform* of(const SceneObject& object);
  static RectTransform& require(SceneObject& object);

  Vec2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(Vec2 v);
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(Vec2 v);
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 v);
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void setAnchoredPosition(Vec2 v);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vec2 v);

  // This rectangle in its own local units, around the pivot.
  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right, in the world.
  std::array<Vec3, 4> worldCorners() const;
  // The point of this rectangle's plane under a screen point, in local units, seen through
  // `camera` (none for a screen overlay); none when the plane is seen edge-on.
  std::optional<Vec2> screenPointToLocal(Vec2 screen, const Camera* camera) const;
  bool containsScreenPoint(Vec2 screen, const Camera* camera) const;

  RectTransform* parentRect() const;
  // Places this rectangle and everything below it from their anchors.
  void layoutTree();

 private:
  Vec2 size() const;
  // Writes the transform only, so reading the rectangle may bring it up to date.
  void place() const;
  // Brings the chain from the root rectangle down to this one up to date.
  void placeChain() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100, 100};
};

}  // namespace platform
