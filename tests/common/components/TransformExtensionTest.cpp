/*
 * Checks the 2D rotation, position and child-listing helpers of TransformExtension on real
 * transforms. Except in the child-listing test, the transform under test hangs below a parent
 * moved to (5, -3, 0) and turned 30 degrees about z, so mixing up local and world values gives a
 * wrong number. Results are compared per component within a small tolerance.
 */
#include <cmath>

#include "platform/testing/EngineTest.h"
#include "src/common/components/TransformExtension.h"

namespace {

using common::TransformExtension;
using platform::Quat;
using platform::Vec3;

// Leaves room for the float rounding of angles that pass through a rotation and back.
constexpr float TOLERANCE = 1e-3f;

void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, TOLERANCE);
  EXPECT_NEAR(actual.y, expected.y, TOLERANCE);
  EXPECT_NEAR(actual.z, expected.z, TOLERANCE);
}

class TransformExtensionTest : public platform::testing::EngineTest {
 protected:
  // A parent that is moved and turned, so local and world values differ.
  platform::Transform& child(const std::string& name) {
    auto& parent = object(name + "Parent");
    parent.transform().setPosition({5, -3, 0});
    parent.transform().setEulerAngles({0, 0, 30});
    return object(name, &parent).transform();
  }
};

TEST_F(TransformExtensionTest, LookAt2DPointsTheXAxisAtTheTargetInWorldSpace) {
  struct Case {
    Vec3 own, target;
    float angle;
  };
  // The angle is that of target minus own, brought into 0 to 360: (0, -2) lies at -90 and so gives
  // 270, and (2, 0) to (1, -1) is (-1, -1), which gives 225.
  for (Case c : {Case{{0, 0, 0}, {1, 1, 0}, 45}, Case{{0, 0, 0}, {-1, 0, 0}, 180}, Case{{0, 0, 0}, {0, -2, 0}, 270},
                 Case{{1, 1, 0}, {1, 3, 0}, 90}, Case{{2, 0, 0}, {1, -1, 0}, 225}, Case{{0, 0, 0}, {4, 0, 0}, 0}}) {
    SCOPED_TRACE(c.angle);
    auto& looker = child("Looker");
    looker.setPosition(c.own);
    // Tilted about x and y as well, so that the zeros expected there after LookAt2D prove those
    // angles are cleared.
    looker.setEulerAngles({20, 40, 10});
    auto& target = child("Target");
    target.setPosition(c.target);

    Vec3 predicted = TransformExtension::GetLookRotaion2D(looker, target);
    expectNear(predicted, {0, 0, c.angle});
    EXPECT_TRUE(predicted.z >= 0 && predicted.z < 360);
    expectNear(TransformExtension::GetLookRotaion2D(looker, c.target), predicted);
    expectNear(looker.eulerAngles(), {20, 40, 10});  // asking changes nothing

    TransformExtension::LookAt2D(looker, target);
    expectNear(looker.eulerAngles(), predicted);
    // Turning the x axis by the result checks the direction itself, independently of how the Euler
    // angles are read back.
    Vec3 facing = looker.rotation() * Vec3{1, 0, 0};
    expectNear(facing, (c.target - c.own).normalized());

    // Turned away again, or the overload taking a position would pass on the result of the one
    // before.
    looker.setEulerAngles({0, 0, 123});
    TransformExtension::LookAt2D(looker, c.target);
    expectNear(looker.eulerAngles(), predicted);
  }
}

TEST_F(TransformExtensionTest, TwoDRotationKeepsTheOtherAngles) {
  auto& t = child("Turned");
  t.setEulerAngles({10, 20, 30});
  TransformExtension::set2DRotation(t, 75);
  expectNear(t.eulerAngles(), {10, 20, 75});
  EXPECT_NEAR(TransformExtension::get2DRotation(t), 75, TOLERANCE);

  // Local: the parent's 30 degrees add on top.
  t.setLocalEulerAngles({0, 0, 5});
  TransformExtension::setLocal2DRotation(t, 40);
  expectNear(t.localEulerAngles(), {0, 0, 40});
  // get2DRotation reads the world angle even after a local write: 40 + 30 = 70.
  EXPECT_NEAR(TransformExtension::get2DRotation(t), 70, TOLERANCE);

  t.setLocalEulerAngles({15, 25, 5});
  TransformExtension::setLocal2DRotation(t, 50);
  expectNear(t.localEulerAngles(), {15, 25, 50});
}

TEST_F(TransformExtensionTest, SetXAndSetYMoveInWorldSpace) {
  auto& t = child("Moved");
  t.setPosition({1, 2, 3});
  TransformExtension::setX(t, -7);
  expectNear(t.position(), {-7, 2, 3});
  TransformExtension::setY(t, 9);
  expectNear(t.position(), {-7, 9, 3});
}

TEST_F(TransformExtensionTest, ChildrenComeInChildOrderWithoutGrandchildren) {
  auto& root = object("Root");
  auto& a = object("A", &root);
  auto& b = object("B", &root);
  auto& c = object("C", &root);
  object("Grandchild", &a);
  // Inactive and moved to the front, C shows that inactive children are listed and that sibling
  // order counts, not the order of creation.
  c.setActive(false);
  c.transform().setAsFirstSibling();

  EXPECT_EQ(TransformExtension::GetChildrenAsSceneObjects(root.transform()),
            (std::vector<platform::SceneObject*>{&c, &a, &b}));
  EXPECT_TRUE(TransformExtension::GetChildrenAsSceneObjects(b.transform()).empty());
}

}  // namespace
