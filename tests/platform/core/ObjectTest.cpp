/*
 * Covers the life of objects and handles, the order of children and the arithmetic of transforms.
 * A plain destroy takes effect at the end of the frame and destroyImmediate at once, and a Ref has
 * to report none from that point on. The transform tests place a child under a moved, turned or
 * scaled parent and check both local and world values.
 */
#include <gmock/gmock.h>

#include "Recorder.h"
#include "platform/core/Engine.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using ::testing::ElementsAre;
// The j outlives the engine, which still calls hooks while it shuts down.
class ObjectRules : public platform::testing::EngineTest {
 protected:
  std::vector<std::string> j;
};

TEST_F(ObjectRules, RefReadsNoneOnceTargetIsDestroyedAndNotBefore) {
  SceneObject& o = object("A");
  auto& r = o.addComponent<Recorder>(j);
  Ref<SceneObject> objectRef(o);
  Ref<Component> componentRef(r);
  destroy(o);
  EXPECT_TRUE(objectRef) << "destroy is deferred to the end of the frame";
  step();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef) << "components go with their object";
  EXPECT_EQ(objectRef, nullptr);
  // Access through an empty handle throws, so it cannot reach a dead object unnoticed.
  EXPECT_THROW(objectRef->name(), std::runtime_error);
}

TEST_F(ObjectRules, StaleHandleStaysNoneWhenItsSlotIsReused) {
  Ref<SceneObject> stale(object("first"));
  destroyImmediate(stale.get());
  // Gives the engine a frame to finish with the first object before the second is made.
  step();
  SceneObject& second = object("second");
  EXPECT_FALSE(stale);
  // A handle to the old object must not compare equal to one for the new object, even if both
  // refer to the same slot.
  EXPECT_NE(stale, Ref<SceneObject>(second));
}

TEST_F(ObjectRules, DestroyedObjectMemoryOutlivesTheRunningCallback) {
  // ASan turns a premature free into a failure here.
  SceneObject& o = object("self-destroying");
  auto& r = o.addComponent<Recorder>(j);
  r.onUpdate = [&r] {
    // Runs in the middle of the component's own update. The next line still reads the component,
    // its object and the name, so their memory must last until the callback returns.
    destroyImmediate(&r.sceneObject());
    r.note("still-running:" + r.sceneObject().name());
  };
  step();
  EXPECT_THAT(j, ::testing::Contains("R:still-running:self-destroying"));
  // Exactly one onDestroy, even though the destroy came from inside a hook.
  EXPECT_THAT(only(j, "onDestroy"), ElementsAre("R:onDestroy"));
}

TEST_F(ObjectRules, ChildrenKeepOrderAndSiblingIndex) {
  SceneObject& parent = object("P");
  SceneObject& a = object("a", &parent);
  SceneObject& b = object("b", &parent);
  SceneObject& c = object("c", &parent);
  // Moves c to the front, giving c, a, b. Putting b first later gives b, c, a.
  c.transform().setSiblingIndex(0);
  ASSERT_EQ(parent.transform().childCount(), 3);
  EXPECT_EQ(&parent.transform().child(0), &c.transform());
  EXPECT_EQ(a.transform().siblingIndex(), 1);
  b.transform().setAsFirstSibling();
  EXPECT_EQ(b.transform().siblingIndex(), 0);
  EXPECT_EQ(parent.transform().find("a"), &a.transform());
  EXPECT_EQ(parent.transform().find("missing"), nullptr);
  // With three children the last valid index is 2.
  EXPECT_THROW(parent.transform().child(3), std::out_of_range);
}

TEST_F(ObjectRules, WorldValuesFollowTheParentChain) {
  SceneObject& parent = object("P");
  parent.transform().setPosition({2, 0, 0});
  parent.transform().setLocalEulerAngles({0, 0, 90});
  parent.transform().setLocalScale({2, 2, 1});
  SceneObject& child = object("C", &parent);
  child.transform().setLocalPosition({1, 0, 0});
  // Scale, then rotation, then position: (1, 0, 0) doubles to (2, 0, 0), turns by 90 degrees to
  // (0, 2, 0) and moves to (2, 2, 0).
  Vec3 world = child.transform().position();
  EXPECT_NEAR(world.x, 2, 1e-5);
  EXPECT_NEAR(world.y, 2, 1e-5);
  EXPECT_NEAR(child.transform().eulerAngles().z, 90, 1e-3);
  EXPECT_NEAR(child.transform().lossyScale().x, 2, 1e-6);

  // The same steps backwards: (0, 0, 0) less the parent's position is (-2, 0, 0), turned back it
  // is (0, 2, 0), and halved it is (0, 1, 0).
  child.transform().setPosition({0, 0, 0});
  EXPECT_NEAR(child.transform().localPosition().x, 0, 1e-5);
  EXPECT_NEAR(child.transform().localPosition().y, 1, 1e-5);
}

TEST_F(ObjectRules, SetParentKeepsWorldOrLocalValues) {
  SceneObject& parent = object("P");
  parent.transform().setPosition({5, 5, 0});
  SceneObject& kept = object("kept");
  kept.transform().setPosition({1, 1, 0});
  // With true the world position stays, so the local x becomes 1 - 5 = -4. With false, below, the
  // local x stays 1 and the world x becomes 5 + 1 = 6.
  kept.transform().setParent(&parent.transform(), true);
  EXPECT_NEAR(kept.transform().position().x, 1, 1e-5);
  EXPECT_NEAR(kept.transform().localPosition().x, -4, 1e-5);

  SceneObject& local = object("local");
  local.transform().setPosition({1, 1, 0});
  local.transform().setParent(&parent.transform(), false);
  EXPECT_NEAR(local.transform().position().x, 6, 1e-5);
  // local is already a child of parent, so this would close a loop in the hierarchy.
  EXPECT_THROW(parent.transform().setParent(&local.transform()), std::invalid_argument);
}

TEST_F(ObjectRules, EulerAnglesReadBackAsSetAndRoundTripThroughQuaternions) {
  for (Vec3 e : {Vec3{0, 0, 270}, Vec3{30, 0, 0}, Vec3{0, 180, 0}, Vec3{10, 20, 30}, Vec3{350, 45, 120}}) {
    SceneObject& o = object("r");
    o.transform().setLocalEulerAngles(e);
    EXPECT_EQ(o.transform().localEulerAngles(), e);
    // Different angles can describe the same rotation, so the result is compared as a quaternion
    // and not angle by angle.
    Vec3 back = Quat::euler(e).eulerAngles();
    Quat again = Quat::euler(back);
    Quat orig = Quat::euler(e);
    float dot = again.x * orig.x + again.y * orig.y + again.z * orig.z + again.w * orig.w;
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-4) << e.x << "," << e.y << "," << e.z;
  }
}
