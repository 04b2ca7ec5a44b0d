/*
 * Checks how long a NavigationEventSystem lives and how it is tied to its manager, a component in
 * the current scene. Asking for the instance creates both when there is none, and the end of the
 * current manager empties the system and detaches it. Code that changes scene therefore has to ask
 * for the instance again and subscribe anew.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/EngineTest.h"
#include "src/shell/NavigationEventSystem.h"

namespace shell {
namespace {

using EventType = NavigationEventParams::EventType;
using TargetType = NavigationEventParams::NavigationTargetType;

class NavigationEventSystemTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // An empty scene, so loading it does nothing but take the old scene's objects away.
    platform::SceneManager::registerScene("Next", [] {});
  }
};

TEST_F(NavigationEventSystemTest, TheInstanceLivesAsLongAsTheSceneOfItsManager) {
  auto first = NavigationEventSystem::getInstance();
  EXPECT_EQ(NavigationEventSystem::getInstance(), first);
  auto* object = platform::SceneObject::find(NavigationEventManager::OBJECT_NAME);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(first->manager(), object->getComponent<NavigationEventManager>());
  EXPECT_EQ(NavigationEventManager::Instance(), first->manager());

  int completes = 0;
  first->NavigationCompleteEvent.subscribe([&](std::shared_ptr<NavigationEventParams>) { ++completes; });
  engine().scenes().loadScene("Next");
  // The shared pointer keeps the first system alive past the load, so it can be seen to be empty
  // and without a manager.
  EXPECT_FALSE(first->NavigationCompleteEvent.hasSubscribers());
  EXPECT_EQ(first->manager(), nullptr);

  auto second = NavigationEventSystem::getInstance();
  EXPECT_NE(second, first);
  EXPECT_NE(second->manager(), nullptr) << "a manager in the new scene";
  second->dispatchNavivigationCompleteEvent(
      std::make_shared<NavigationEventParams>(EventType::COMPLETE, TargetType::MAIN, ""));
  // The subscriber belonged to the first system, so an event sent through the second one does not
  // reach it.
  EXPECT_EQ(completes, 0);
}

TEST_F(NavigationEventSystemTest, AManagerThatIsNoLongerCurrentLeavesTheSystemAlone) {
  NavigationEventSystem::getInstance();
  auto* old = NavigationEventManager::Instance();
  // Drops the system but leaves the old manager's object in the scene, so the next call brings a
  // second manager beside it.
  NavigationEventSystem::reset();
  auto current = NavigationEventSystem::getInstance();
  ASSERT_NE(current->manager(), old);
  int starts = 0;
  current->NavigationStartEvent.subscribe([&](std::shared_ptr<NavigationEventParams>) { ++starts; });

  platform::destroy(old->sceneObject());
  // Lets the requested destruction take place; the current system and its subscriber must come
  // through it.
  step();
  EXPECT_EQ(NavigationEventSystem::getInstance(), current);
  EXPECT_TRUE(current->NavigationStartEvent.hasSubscribers());
  EXPECT_NE(NavigationEventManager::Instance(), nullptr) << "the newer manager stays the instance";
}

}  // namespace
}  // namespace shell
