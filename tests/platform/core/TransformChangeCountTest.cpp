/*
 * Checks that Transform::changeCount() rises with each kind of edit to a transform, and stays put
 * for reads and for reordering among siblings.
 */
#include <functional>
#include <utility>

#include "platform/core/Transform.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using TransformChanges = platform::testing::EngineTest;

TEST_F(TransformChanges, EveryKindOfChangeBumpsTheCountAndReadsDoNot) {
  SceneObject& a = object("a");
  SceneObject& b = object("b");
  Transform& t = a.transform();
  // The rows run in order on the same transform, so each one sets a value different from the one
  // before; the angles go 10, 20, 30 for that reason.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"local position",
       [&] {
         t.setLocalPosition({1, 0});
       }},
      {"position",
       [&] {
         t.setPosition({2, 0});
       }},
      {"local rotation", [&] { t.setLocalRotation(Quat::euler(0, 0, 10)); }},
      {"local euler angles",
       [&] {
         t.setLocalEulerAngles({0, 0, 20});
       }},
      {"rotation", [&] { t.setRotation(Quat::euler(0, 0, 30)); }},
      {"scale",
       [&] {
         t.setLocalScale({2, 2, 2});
       }},
      {"parent", [&] { t.setParent(&b.transform()); }},
      {"unparent", [&] { t.setParent(nullptr, false); }},
  };
  for (const auto& [name, change] : changes) {
    // The count is static and not tied to one transform, so only the difference matters. The check
    // asks for a rise and not for exactly one, leaving an edit free to count more than once.
    uint64_t before = Transform::changeCount();
    change();
    EXPECT_GT(Transform::changeCount(), before) << name;
  }
  uint64_t before = Transform::changeCount();
  (void)t.localToWorldMatrix();
  (void)t.position();
  // Changes the order among siblings but not the placement, so it must not count.
  t.setSiblingIndex(0);
  EXPECT_EQ(Transform::changeCount(), before);
}
