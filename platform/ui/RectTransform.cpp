/*
 * Turns anchors, pivot and offsets into a local position on the object's transform, while the size
 * is computed on demand from the parent chain and never stored. Each setter stores its value and
 * runs layoutTree, which re-places this rectangle and the ones below it. Corner and hit-test
 * queries don't rely on that: they first run placeChain, so a change higher up is picked up before
 * the transform is read. At the top of a chain, a canvas that drives its own rectangle supplies
 * the size and transform.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenPlane.h"

namespace platform {

RectTransform* RectTransform::of(const SceneObject& object) { return object.getComponent<RectTransform>(); }

RectTransform& RectTransform::require(SceneObject& object) {
  if (auto* r = of(object)) return *r;
  return object.addComponent<RectTransform>();
}

void RectTransform::setAnchorMin(Vec2 v) {
  anchorMin_ = v;
  layoutTree();
}

void RectTransform::setAnchorMax(Vec2 v) {
  anchorMax_ = v;
  layoutTree();
}

void RectTransform::setPivot(Vec2 v) {
  pivot_ = v;
  layoutTree();
}

void RectTransform::setAnchoredPosition(Vec2 v) {
  anchoredPosition_ = v;
  layoutTree();
}

void RectTransform::setSizeDelta(Vec2 v) {
  sizeDelta_ = v;
  layoutTree();
}

// Looks at the direct parent only, so an object without a rectangle in between cuts the chain and
// makes this one a root.
RectTransform* RectTransform::parentRect() const {
  SceneObject* parent = sceneObject().parent();
  return parent ? of(*parent) : nullptr;
}

// Recurses up to the root on each call. With anchors 0.25 and 0.75 in a parent 200 wide and a
// sizeDelta of 10, the width is 0.5 * 200 + 10 = 110.
Vec2 RectTransform::size() const {
  if (const RectTransform* parent = parentRect()) {
    Vec2 p = parent->size();
    return {(anchorMax_.x - anchorMin_.x) * p.x + sizeDelta_.x, (anchorMax_.y - anchorMin_.y) * p.y + sizeDelta_.y};
  }
  if (const auto* canvas = getComponent<Canvas>(); canvas && canvas->drivesOwnRect()) return canvas->drivenSize();
  return sizeDelta_;
}

// The local origin is the pivot: a 100 wide rectangle with pivot 0.25 runs from -25 to 75.
Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::place() const {
  const RectTransform* parent = parentRect();
  if (!parent) {
    if (auto* canvas = getComponent<Canvas>(); canvas && canvas->drivesOwnRect()) canvas->driveTransform();
    return;
  }
  // The parent's local origin is its pivot, so its rectangle starts at -pivot * size.
  Rect p = parent->rect();
  Vec2 lo{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
  Vec2 hi{p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height};
  // The reference point lies between the two anchor points at the pivot's fraction. In a centred
  // parent 200 wide, anchors 0.25 and 0.75 give -50 and 50, so pivot 0 starts from -50 and pivot 1
  // from 50 before the anchored position is added.
  Vec2 at = lo + Vec2{(hi.x - lo.x) * pivot_.x, (hi.y - lo.y) * pivot_.y} + anchoredPosition_;
  Transform& t = transform();
  // Written only when it moves, so caches keyed on transform changes stay valid.
  Vec3 next{at.x, at.y, t.localPosition().z};
  if (!(t.localPosition() == next)) t.setLocalPosition(next);
}

// Descends only through children that have a rectangle; whatever hangs below a child without one
// is not reached.
void RectTransform::layoutTree() {
  place();
  for (Transform* child : transform().children())
    if (auto* r = of(child->sceneObject())) r->layoutTree();
}

void RectTransform::placeChain() const {
  std::vector<const RectTransform*> chain;
  // Collected from this rectangle upwards, then walked in reverse so that the root is placed
  // first.
  for (const RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->place();
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  // Must come before transformPoint, which depends on the positions of the ancestors as well as on
  // this one.
  placeChain();
  Rect r = rect();
  const Transform& t = transform();
  return {t.transformPoint({r.x, r.y, 0}), t.transformPoint({r.x, r.yMax(), 0}),
          t.transformPoint({r.xMax(), r.yMax(), 0}), t.transformPoint({r.xMax(), r.y, 0})};
}

std::optional<Vec2> RectTransform::screenPointToLocal(Vec2 screen, const Camera* camera) const {
  placeChain();
  return screenPointToLocalPlane(screen, camera, transform().localToWorldMatrix());
}

bool RectTransform::containsScreenPoint(Vec2 screen, const Camera* camera) const {
  auto local = screenPointToLocal(screen, camera);
  if (!local) return false;
  Rect r = rect();
  // All four edges count as inside, so a point on a border shared by two rectangles is in both.
  return local->x >= r.x && local->x <= r.xMax() && local->y >= r.y && local->y <= r.yMax();
}

}  // namespace platform
