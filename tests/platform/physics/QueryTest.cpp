/*
 * Checks what point and ray queries report, above all that they reflect the current state of
 * transforms and colliders without a physics step in between. Most tests place colliders with
 * known extents, change something and ask about points just inside and just outside the expected
 * outline. The larger tests run tables of cases, each of which destroys its objects at the end,
 * because later cases reuse the same coordinates. The remaining tests cover concave outlines, ray
 * distances and rejected arguments.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsTest.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace platform;
using ::testing::UnorderedElementsAre;

class Queries : public PhysicsTest {};

namespace {
struct TransformCase {
  const char* name;
  std::function<void(Transform&)> change;
  // A point the box covers after the change, or empty when it should cover nothing.
  std::optional<Vec2> hit;
  Vec2 miss;
};
}  // namespace

// A 2 by 1 box at the origin, changed through its transform and asked at once, without a step.
TEST_F(Queries, SeeEveryTransformChangeAtOnce) {
  const TransformCase cases[] = {
      {"moved",
       [](Transform& t) {
         t.setPosition({5, 0});
       },
       Vec2{5.9f, 0},
       {0, 0}},
      {"rotated",
       [](Transform& t) {
         // A quarter turn swaps the extents: the half width of 1 now lies along y and the half
         // height of 0.5 along x.
         t.setLocalEulerAngles({0, 0, 90});
       },
       Vec2{0, 0.9f},
       {0.9f, 0}},
      {"scaled",
       [](Transform& t) {
         // The half width grows from 1 to 3, so the edge lies between 2.9 and 3.1.
         t.setLocalScale({3, 1, 1});
       },
       Vec2{2.9f, 0},
       {3.1f, 0}},
      {"mirrored",
       [](Transform& t) {
         // The box is symmetric, so mirroring alone moves nothing, but the negative factor must
         // still give a valid shape. Doubling y moves the top edge from 0.5 to 1.
         t.setLocalScale({-1, 2, 1});
       },
       Vec2{-0.9f, 0.9f},
       {0, 1.1f}},
      {"scaled to zero",
       [](Transform& t) {
         // Without any extent the box is missed even at its own centre.
         t.setLocalScale({0, 0, 0});
       },
       std::nullopt,
       {0, 0}},
      {"parent moved",
       [](Transform& t) {
         // The parent changes after the box is attached, so the box has to follow it. Half extents
         // of 1 by 0.5 double to 2 by 1 around (0, 4), which puts the top right corner at (2, 5).
         SceneObject& parent = SceneObject::create("parent");
         t.setParent(&parent.transform(), false);
         parent.transform().setPosition({0, 4});
         parent.transform().setLocalScale({2, 2, 1});
       },
       Vec2{1.9f, 4.9f},
       {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& b = box("b", {0, 0}, {2, 1});
    // This query also makes sure the box is in the world at its old place, so what follows tests
    // an update and not a first placement.
    EXPECT_EQ(Physics2D::overlapPoint({0.5f, 0.4f}), &b) << "before the change";
    c.change(b.transform());
    if (c.hit) {
      EXPECT_EQ(Physics2D::overlapPoint(*c.hit), &b);
    }
    EXPECT_EQ(Physics2D::overlapPoint(c.miss), nullptr);
    // Destroys from the root, because one case has put the box under a parent of its own; in the
    // others the root is the box itself.
    destroyImmediate(&b.transform().root().sceneObject());
  }
}

TEST_F(Queries, AScaledToZeroObjectIsHitAgainWhenItGrowsBack) {
  auto& c = circle("c", {1, 1}, 0.5f);
  c.transform().setLocalScale({0, 0, 0});
  EXPECT_EQ(Physics2D::overlapPoint({1, 1}), nullptr);
  // A step has to get through the time without a shape, and growing back must work after it.
  step();
  c.transform().setLocalScale({1, 1, 1});
  EXPECT_EQ(Physics2D::overlapPoint({1.4f, 1}), &c);
}

TEST_F(Queries, ACircleUnderUnevenScaleTakesTheLargerAxis) {
  auto& c = circle("c", {0, 0}, 0.5f);
  c.setOffset({1, 0});
  c.transform().setLocalScale({2, 1, 1});
  EXPECT_EQ(Physics2D::overlapPoint({2, 0.9f}), &c) << "radius 1 around the scaled offset (2, 0)";
  EXPECT_EQ(Physics2D::overlapPoint({2, 1.1f}), nullptr);
  // This point is 1.5 from the scaled centre. It would be hit if the radius were scaled but the
  // offset left at (1, 0).
  EXPECT_EQ(Physics2D::overlapPoint({0.5f, 0}), nullptr);
}

TEST_F(Queries, ColliderPropertyChangesApplyAtOnce) {
  auto& b = box("b", {0, 0}, {1, 1});
  // The half width becomes 2. The offset below then lifts the box to y 2.5 to 3.5, clear of the
  // origin.
  b.setSize({4, 1});
  EXPECT_EQ(Physics2D::overlapPoint({1.9f, 0}), &b);
  b.setOffset({0, 3});
  EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr);
  EXPECT_EQ(Physics2D::overlapPoint({1.9f, 3}), &b);
  b.setIsTrigger(true);
  EXPECT_EQ(Physics2D::overlapPoint({1.9f, 3}), &b) << "triggers are hit";
}

TEST_F(Queries, DisabledCollidersAndInactiveObjectsAreNeverHit) {
  // All five boxes cover the origin, so one query there shows which of them take part. The child
  // has nothing switched off itself and is inactive only through its parent.
  auto& kept = box("kept", {0, 0}, {1, 1});
  auto& disabled = box("disabled", {0, 0}, {1, 1});
  auto& inactive = box("inactive", {0, 0}, {1, 1});
  SceneObject& parent = object("parent");
  auto& underInactive = box("child", {0, 0}, {1, 1}, &parent);
  auto& gone = box("gone", {0, 0}, {1, 1});

  disabled.setEnabled(false);
  inactive.sceneObject().setActive(false);
  parent.setActive(false);
  destroyImmediate(&gone.sceneObject());
  EXPECT_THAT(Physics2D::overlapPointAll({0, 0}), UnorderedElementsAre(&kept));
  // With no direction the ray tests just this point, and must leave out the same colliders.
  EXPECT_THAT(Physics2D::raycastAll({0, 0}, {0, 0}).size(), 1u);

  // Undoing each change brings its collider back; the destroyed one stays away.
  disabled.setEnabled(true);
  inactive.sceneObject().setActive(true);
  parent.setActive(true);
  EXPECT_THAT(Physics2D::overlapPointAll({0, 0}), UnorderedElementsAre(&kept, &disabled, &inactive, &underInactive));
}

TEST_F(Queries, AColliderAddedToAnInactiveObjectJoinsWhenItIsActivated) {
  SceneObject& o = object("late");
  o.setActive(false);
  auto& b = o.addComponent<BoxCollider2D>();
  b.setSize({2, 2});
  EXPECT_EQ(Physics2D::overlapPoint({0.9f, 0.9f}), nullptr);
  // Size and position both change while the object is inactive. Activation must use the latest
  // values: a half size of 1 around (10, 0) covers (10.9, 0.9).
  o.transform().setPosition({10, 0});
  o.setActive(true);
  EXPECT_EQ(Physics2D::overlapPoint({10.9f, 0.9f}), &b);
}

namespace {
struct OutlineCase {
  const char* name;
  // The corners in order; the last one joins the first without being repeated.
  std::vector<Vec2> points;
  std::vector<Vec2> inside;
  std::vector<Vec2> outside;
};
}  // namespace

TEST_F(Queries, AConcavePolygonCoversOnlyItsOutline) {
  // The points at x = 1 in the ell and x = 1.5 in the cup lie where a split into convex pieces may
  // run. The cup's corner at (1.5, 0) lies on a straight edge, checked 0.01 to either side. Nine
  // corners are one more than a Box2D polygon holds by default, so the convex outline cannot be a
  // single polygon either.
  const OutlineCase cases[] = {
      {"ell",
       {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
       {{0.5f, 1.5f}, {1.5f, 0.5f}, {1, 0.5f}},
       {{1.5f, 1.5f}}},
      {"cup with a straight corner",
       {{0, 0}, {1.5f, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
       {{0.5f, 1.5f}, {2.5f, 1.5f}, {1.5f, 0.5f}, {1.5f, 0.01f}},
       {{1.5f, 1.5f}, {1.5f, -0.01f}}},
      {"nine-sided convex",
       {{2, 0},
        {1.5f, 1.3f},
        {0.3f, 1.9f},
        {-1, 1.7f},
        {-1.9f, 0.7f},
        {-1.9f, -0.7f},
        {-1, -1.7f},
        {0.3f, -1.9f},
        {1.5f, -1.3f}},
       {{0, 0}, {1.9f, 0}, {-1.8f, 0}},
       {{2.1f, 0}, {1.6f, 1.5f}}},
  };
  // Both directions of travel around an outline must give the same area.
  for (const auto& c : cases)
    for (bool reversed : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (reversed ? ", reversed" : ""));
      SceneObject& o = object(c.name);
      auto& p = o.addComponent<PolygonCollider2D>();
      p.setPoints(reversed ? std::vector<Vec2>(c.points.rbegin(), c.points.rend()) : c.points);
      // Points on the seams between pieces are found once.
      for (Vec2 in : c.inside)
        EXPECT_THAT(Physics2D::overlapPointAll(in), UnorderedElementsAre(&p)) << in.x << "," << in.y;
      for (Vec2 out : c.outside) EXPECT_EQ(Physics2D::overlapPoint(out), nullptr) << out.x << "," << out.y;
      // A half turn about the object's origin sends (x, y) to (-x, -y), so the negated points must
      // be inside now.
      o.transform().setLocalEulerAngles({0, 0, 180});
      for (Vec2 in : c.inside) EXPECT_EQ(Physics2D::overlapPoint(-in), &p) << "turned, " << in.x << "," << in.y;
      destroyImmediate(&o);
    }
  // None of these outlines crosses itself, the straight corner included, so none may raise the
  // warning.
  EXPECT_FALSE(logged(LogType::WARNING, "crosses itself"));
}

TEST_F(Queries, ASelfCrossingPolygonIsReported) {
  SceneObject& o = object("bow");
  // The edge from (0, 0) to (2, 2) meets the one from (2, 0) to (1, 3) at (1.5, 1.5). Only the
  // report is checked, not what area such an outline covers.
  o.addComponent<PolygonCollider2D>().setPoints({{0, 0}, {2, 2}, {2, 0}, {1, 3}, {0, 2}});
  EXPECT_TRUE(logged(LogType::WARNING, "crosses itself"));
}

TEST_F(Queries, AZeroDirectionRayIsAPointTest) {
  auto& a = box("a", {0, 0}, {2, 2});
  auto& b = circle("b", {0.5f, 0}, 1);
  box("c", {5, 0}, {1, 1});
  // The point lies in the box and, about 0.32 from its centre, in the circle.
  auto hits = Physics2D::raycastAll({0.2f, 0.1f}, {0, 0});
  ASSERT_EQ(hits.size(), 2u);
  for (auto& h : hits) {
    // With no way to travel, the hit is at the start of the ray, at distance 0.
    EXPECT_EQ(h.point, (Vec2{0.2f, 0.1f}));
    EXPECT_EQ(h.distance, 0);
    EXPECT_TRUE(h.collider == &a || h.collider == &b);
    EXPECT_EQ(h.sceneObject(), &h.collider->sceneObject());
  }
  EXPECT_TRUE(Physics2D::raycast({0.2f, 0.1f}, {0, 0}));
  EXPECT_FALSE(Physics2D::raycast({3, 0}, {0, 0})) << "nothing under the point, though c lies beyond it";
  EXPECT_TRUE(Physics2D::raycastAll({3, 0}, {0, 0}).empty());
}

TEST_F(Queries, RaysHitWhatLiesAlongThemWithinTheirDistance) {
  auto& near = box("near", {0, 0}, {2, 2});
  auto& far = circle("far", {6, 0}, 1);

  // The direction has length 2 on purpose. The distance must come out as 4, from x -5 to the edge
  // at -1, and not as 2, the count of direction vectors.
  RaycastHit2D first = Physics2D::raycast({-5, 0}, {2, 0});
  ASSERT_TRUE(first);
  EXPECT_EQ(first.collider, &near);
  EXPECT_EQ(first.sceneObject(), &near.sceneObject());
  EXPECT_NEAR(first.point.x, -1, 1e-4);
  EXPECT_NEAR(first.distance, 4, 1e-4);
  // The normal faces back towards where the ray came from.
  EXPECT_NEAR(first.normal.x, -1, 1e-4);

  auto all = Physics2D::raycastAll({-5, 0}, {1, 0});
  ASSERT_EQ(all.size(), 2u);
  // Picks the far hit by its collider, so the test does not depend on the order of the results.
  auto& farHit = all[0].collider == &far ? all[0] : all[1];
  EXPECT_EQ(farHit.collider, &far);
  EXPECT_NEAR(farHit.distance, 10, 1e-4);
  EXPECT_NEAR(farHit.point.x, 5, 1e-4);

  // From x -5 a length of 9 ends at 4, between the two colliders, since the far one begins at 5. A
  // length of 3.9 ends at -1.1, just short of the near one.
  EXPECT_EQ(Physics2D::raycastAll({-5, 0}, {1, 0}, 9).size(), 1u);
  EXPECT_FALSE(Physics2D::raycast({-5, 0}, {1, 0}, 3.9f));
  EXPECT_FALSE(Physics2D::raycast({-5, 0}, {-1, 0}));
  EXPECT_FALSE(Physics2D::raycast({-5, 5}, {1, 0})) << "passes above both";

  RaycastHit2D inside = Physics2D::raycast({0.5f, 0}, {1, 0});
  EXPECT_EQ(inside.collider, &near) << "a ray that starts inside a collider hits it there";
  EXPECT_EQ(inside.distance, 0);
  // The near collider is hit at the start and the far one further along.
  EXPECT_EQ(Physics2D::raycastAll({0.5f, 0}, {1, 0}).size(), 2u);
}

TEST_F(Queries, ARayThroughAConcavePolygonHitsItOnceAtItsNearestEdge) {
  SceneObject& o = object("ell");
  auto& p = o.addComponent<PolygonCollider2D>();
  p.setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  // The ray runs through the whole foot of the ell. However many pieces the polygon is made of, it
  // must count as one hit, at the left edge 1 unit away.
  auto hits = Physics2D::raycastAll({-1, 0.5f}, {1, 0});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].distance, 1, 1e-4);
}

TEST_F(Queries, RejectInvalidArguments) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each argument is checked by itself: start, length, direction and point. The setters below must
  // refuse bad values in the same way.
  EXPECT_THROW(Physics2D::raycast({nan, 0}, {1, 0}), std::invalid_argument);
  EXPECT_THROW(Physics2D::raycast({0, 0}, {1, 0}, -1), std::invalid_argument);
  EXPECT_THROW(Physics2D::raycastAll({0, 0}, {0, nan}), std::invalid_argument);
  EXPECT_THROW(Physics2D::overlapPoint({0, std::numeric_limits<float>::infinity()}), std::invalid_argument);
  auto& b = box("b", {0, 0}, {1, 1});
  EXPECT_THROW(b.setSize({nan, 1}), std::invalid_argument);
  EXPECT_THROW(circle("c", {0, 0}, 1).setRadius(-1), std::invalid_argument);
}

namespace {
struct MoveCase {
  const char* name;
  // Moves the collider through its object, its parent or its grandparent; returns a point only
  // the collider now covers.
  std::function<Vec2(SceneObject& self, SceneObject& parent, SceneObject& grandparent)> move;
  // Whether it no longer covers where it started.
  bool leaves;
};
}  // namespace

// Among many colliders that stay, the one that moved is found where it now is by the very next
// query, and no longer where it was, whatever moved it.
TEST_F(Queries, AMovedColliderIsFoundAtItsNewPlaceAmongManyThatStay) {
  const MoveCase cases[] = {
      {"own move",
       [](SceneObject& s, SceneObject&, SceneObject&) {
         // The grandparent starts at (21, 21) and the two below it at local zero, so the moving
         // box first covers x 19.5 to 22.5 and y 20.5 to 21.5. A local move of 3 puts its centre
         // at (24, 21).
         s.transform().setLocalPosition({3, 0});
         return Vec2{24, 21};
       },
       true},
      {"parent move",
       [](SceneObject&, SceneObject& p, SceneObject&) {
         p.transform().setLocalPosition({4, 0});
         return Vec2{25, 21};
       },
       true},
      {"grandparent move",
       [](SceneObject&, SceneObject&, SceneObject& g) {
         g.transform().setPosition({31, 31});
         return Vec2{31, 31};
       },
       true},
      {"own rotation",
       [](SceneObject& s, SceneObject&, SceneObject&) {
         // Turned upright, the box reaches up to y 22.5 and still covers its centre, which is why
         // this case does not leave its start.
         s.transform().setLocalEulerAngles({0, 0, 90});
         return Vec2{21, 22.2f};
       },
       false},
      {"parent rotation",
       [](SceneObject& s, SceneObject& p, SceneObject&) {
         s.transform().setLocalPosition({3, 0});
         // The result does not matter. The query makes the first move take effect, so that the
         // turn of the parent alone has to carry the box from (24, 21) to (21, 24).
         Physics2D::overlapPoint({0, 0});
         p.transform().setLocalEulerAngles({0, 0, 90});
         return Vec2{21, 24};
       },
       true},
      {"own scale",
       [](SceneObject& s, SceneObject&, SceneObject&) {
         // The half width of 1.5 becomes 6, so the box reaches x 27 and still covers its start.
         s.transform().setLocalScale({4, 1, 1});
         return Vec2{26.5f, 21};
       },
       false},
      {"parent scale",
       [](SceneObject&, SceneObject& p, SceneObject&) {
         // The half height of 0.5 becomes 2.5, up to y 23.5. At x 21 the point lies in a gap
         // between the columns of small boxes.
         p.transform().setLocalScale({1, 5, 1});
         return Vec2{21, 23.2f};
       },
       false},
      {"reparented",
       [](SceneObject& s, SceneObject&, SceneObject&) {
         SceneObject& other = SceneObject::create("other");
         other.transform().setPosition({-30, -30});
         // With false the local position of zero is kept, so the box lands on the new parent. It
         // no longer belongs to the grandparent, which the clean-up below has to allow for.
         s.transform().setParent(&other.transform(), false);
         return Vec2{-30, -30};
       },
       true},
      {"moved while inactive, then reactivated",
       [](SceneObject& s, SceneObject&, SceneObject&) {
         s.setActive(false);
         // Queries before and after the move give the inactive box a chance to be wrongly placed
         // or to have its move forgotten. Once active it must be at 21 + 5 = 26.
         Physics2D::overlapPoint({0, 0});
         s.transform().setLocalPosition({0, 5});
         Physics2D::overlapPoint({0, 0});
         s.setActive(true);
         return Vec2{21, 26};
       },
       true},
      {"parent moved while inactive, then reactivated",
       [](SceneObject&, SceneObject& p, SceneObject&) {
         p.setActive(false);
         // Here the parent is both the one switched off and the one moved, and the box itself is
         // never touched.
         p.transform().setLocalPosition({0, -6});
         Physics2D::overlapPoint({0, 0});
         p.setActive(true);
         return Vec2{21, 15};
       },
       true},
      {"moved while disabled, then enabled",
       [](SceneObject& s, SceneObject&, SceneObject&) {
         auto* c = s.getComponent<BoxCollider2D>();
         c->setEnabled(false);
         Physics2D::overlapPoint({0, 0});
         s.transform().setLocalPosition({-5, 0});
         // Enabling must use the position set in the meantime, 21 - 5 = 16, not the one from
         // before.
         c->setEnabled(true);
         return Vec2{16, 21};
       },
       true},
      {"moved twice between queries",
       [](SceneObject& s, SceneObject&, SceneObject&) {
         s.transform().setLocalPosition({9, 9});
         // Lets the first move, to (30, 30), take effect, so that the second has to replace a
         // place already taken up.
         Physics2D::overlapPoint({30, 30});
         s.transform().setLocalPosition({-9, 0});
         return Vec2{12, 21};
       },
       true},
      {"carried by a falling body",
       [this](SceneObject&, SceneObject& p, SceneObject&) {
         p.addComponent<Rigidbody2D>();
         step(30);
         return p.transform().position().xy();
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Boxes 0.8 wide on a 2 pitch; the moving one, 3 by 1, lies in a gap between their rows.
    std::vector<BoxCollider2D*> still;
    // Column i % 10 and row i / 10 fill a square from (10, 10) to (28, 28), so the first box is at
    // one corner and the last at the other.
    for (int i = 0; i < 100; ++i)
      still.push_back(&box("still", {10.0f + (i % 10) * 2, 10.0f + (i / 10) * 2}, {0.8f, 0.8f}));
    SceneObject& grandparent = object("grandparent");
    grandparent.transform().setPosition({21, 21});
    SceneObject& parent = object("parent", &grandparent);
    auto& moving = box("moving", {0, 0}, {3, 1}, &parent);
    // The case means nothing unless the box is found at its start, so the test stops here if it is
    // not. The query also fixes the old place before the move.
    ASSERT_EQ(Physics2D::overlapPoint({21, 21}), &moving);
    ASSERT_EQ(Physics2D::overlapPoint({23, 23}), nullptr);

    Vec2 now = c.move(moving.sceneObject(), parent, grandparent);
    EXPECT_EQ(Physics2D::overlapPoint(now), &moving);
    if (c.leaves) {
      EXPECT_EQ(Physics2D::overlapPoint({21, 21}), nullptr) << "still found where it was";
    }
    // Boxes at two opposite corners must still be found where they were.
    EXPECT_EQ(Physics2D::overlapPoint({10, 10}), still.front());
    EXPECT_EQ(Physics2D::overlapPoint({28, 28}), still.back());

    // Destroyed with their moves not yet synced: the next case's queries must not see them.
    for (auto* s : still) s->transform().setLocalPosition({-50, -50});
    for (auto* s : still) destroyImmediate(&s->sceneObject());
    EXPECT_EQ(Physics2D::overlapPoint({-50, -50}), nullptr);
    // After the reparented case the box has a root of its own, which would otherwise survive into
    // the next case. In the other cases the root is the grandparent and must be destroyed only
    // once.
    SceneObject& root = moving.transform().root().sceneObject();
    if (&root != &grandparent) destroyImmediate(&root);
    destroyImmediate(&grandparent);
  }
}
