/*
 * Translates collider pieces into Box2D fixtures. Pieces go through the usability test first,
 * because creation and in-place assignment pass the geometry on without checking it. Assignment
 * changes only the shape inside a fixture, so the caller must refresh the broad phase and the mass
 * afterwards.
 */
#include "platform/physics/FixtureShapes.h"

#include <array>
#include <cmath>

#include "platform/physics/Collider2D.h"

namespace platform::physics {

namespace {

constexpr float FRICTION = 0.4f;
constexpr float MIN_RADIUS = 1e-6f;
// Box2D merges corners closer than half its linear slop and needs a real area.
constexpr float WELD_DISTANCE = 0.5f * b2_linearSlop;
constexpr float MIN_AREA = b2_linearSlop * b2_linearSlop;

void setPolygon(b2PolygonShape& shape, const ColliderShape& s) {
  std::array<b2Vec2, MAX_POLYGON_VERTICES> v;
  for (size_t i = 0; i < static_cast<size_t>(s.count); ++i) v[i] = toB2(s.vertices[i]);
  shape.Set(v.data(), s.count);
}

}  // namespace

bool usable(const ColliderShape& s) {
  if (s.kind == ColliderShape::Kind::CIRCLE)
    return std::isfinite(s.center.x) && std::isfinite(s.center.y) && std::isfinite(s.radius) && s.radius > MIN_RADIUS;
  // Counts corners that Box2D would not merge with an earlier one. Four corners of which two
  // nearly coincide still leave three, the least a polygon needs.
  int distinct = 0;
  for (int i = 0; i < s.count; ++i) {
    Vec2 v = s.vertices[static_cast<size_t>(i)];
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
    bool welded = false;
    for (int j = 0; j < i && !welded; ++j)
      welded = Vec2::distance(v, s.vertices[static_cast<size_t>(j)]) < WELD_DISTANCE;
    if (!welded) ++distinct;
  }
  if (distinct < 3) return false;
  float area = 0;
  for (int i = 0, j = s.count - 1; i < s.count; j = i++) {
    Vec2 a = s.vertices[static_cast<size_t>(j)], b = s.vertices[static_cast<size_t>(i)];
    area += a.x * b.y - b.x * a.y;
  }
  // The absolute value accepts either winding.
  return std::fabs(area) / 2 > MIN_AREA;
}

// The casts rely on the fixture already holding a shape of the same kind; the caller must compare
// kinds first.
void assign(b2Fixture& fixture, const ColliderShape& s) {
  if (s.kind == ColliderShape::Kind::CIRCLE) {
    auto& circle = static_cast<b2CircleShape&>(*fixture.GetShape());
    circle.m_p = toB2(s.center);
    circle.m_radius = s.radius;
  } else {
    setPolygon(static_cast<b2PolygonShape&>(*fixture.GetShape()), s);
  }
}

b2Fixture* createFixture(b2Body& body, const ColliderShape& s, Collider2D& owner) {
  b2FixtureDef def;
  // Equal density lets area alone decide how the colliders share a body's mass; the total is set
  // separately on the body.
  def.density = 1;
  def.friction = FRICTION;
  def.isSensor = owner.isTrigger();
  def.userData.pointer = reinterpret_cast<uintptr_t>(&owner);
  b2CircleShape circle;
  b2PolygonShape polygon;
  if (s.kind == ColliderShape::Kind::CIRCLE) {
    circle.m_p = toB2(s.center);
    circle.m_radius = s.radius;
    def.shape = &circle;
  } else {
    setPolygon(polygon, s);
    def.shape = &polygon;
  }
  // Box2D clones the shape, so the local circle or polygon may go out of scope here.
  return body.CreateFixture(&def);
}

}  // namespace platform::physics
