#include "platform/testing/EngineTest.h"

using namespace platform;
using EngineRules = platform::testing::EngineTest;

TEST_F(EngineRules, RefBecomesNoneWhenTargetDestroyed) {
  SceneObject& o = object("A");
  Ref<SceneObject> ref(o);
  EXPECT_TRUE(ref);
  destroy(o);
  EXPECT_TRUE(ref) << "destroy is deferred to the end of the frame";
  step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref, nullptr);
}
