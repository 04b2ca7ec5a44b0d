#include "platform/core/Engine.h"
#include "platform/testing/EngineTest.h"
#include "src/common/components/GetOrAddComponent.h"

namespace {

class Processor : public platform::Component {};
class LoudProcessor : public Processor {};

class GetOrAddComponentTest : public platform::testing::EngineTest {};

TEST_F(GetOrAddComponentTest, ReturnsTheComponentAlreadyThere) {
  auto& target = object();
  auto& existing = target.addComponent<Processor>();
  EXPECT_EQ(&common::GetOrAddComponent<Processor>(target), &existing);
  EXPECT_EQ(target.getComponents<Processor>().size(), 1u);
}

TEST_F(GetOrAddComponentTest, ASubclassCountsAsTheType) {
  auto& target = object();
  auto& loud = target.addComponent<LoudProcessor>();
  EXPECT_EQ(&common::GetOrAddComponent<Processor>(target), &loud);
  EXPECT_EQ(target.components().size(), 1u);
}

TEST_F(GetOrAddComponentTest, AddsOneWhenMissing) {
  auto& target = object();
  auto& added = common::GetOrAddComponent<Processor>(target);
  EXPECT_EQ(target.getComponent<Processor>(), &added);
  EXPECT_EQ(&common::GetOrAddComponent<Processor>(target), &added);
  EXPECT_EQ(target.getComponents<Processor>().size(), 1u);
}

TEST_F(GetOrAddComponentTest, ADestroyedComponentCountsAsNone) {
  auto& target = object();
  platform::Ref<Processor> old = &target.addComponent<Processor>();
  platform::destroyImmediate(old.get());

  auto& fresh = common::GetOrAddComponent<Processor>(target);
  EXPECT_TRUE(old.isNone());
  EXPECT_TRUE(fresh.isAlive());
  EXPECT_EQ(target.getComponents<Processor>(), std::vector<Processor*>{&fresh});

  // The same after a deferred destroy has run at the end of a frame.
  platform::destroy(fresh);
  step();
  auto& third = common::GetOrAddComponent<Processor>(target);
  EXPECT_TRUE(third.isAlive());
  EXPECT_EQ(target.getComponents<Processor>(), std::vector<Processor*>{&third});
}

}  // namespace
