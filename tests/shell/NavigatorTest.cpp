#include "src/shell/Navigator.h"

#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "platform/testing/EngineTest.h"

namespace shell {
namespace {

using EventType = NavigationEventParams::EventType;
using TargetType = NavigationEventParams::NavigationTargetType;

class NavigatorTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::SceneManager::registerScene("x", [] { platform::SceneObject::create("InX"); });
  }
};

TEST_F(NavigatorTest, StartWithoutTemplateLoadsAtOnce) {
  NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
      std::make_shared<NavigationEventParams>(EventType::START, TargetType::GAME, "x"));
  EXPECT_EQ(platform::SceneManager::get().activeSceneName(), "x");
  EXPECT_TRUE(logged(platform::LogType::WARNING, "Loading screen prefab not found, doing load wihtout!"));
  EXPECT_FALSE(Navigator::getInstance().isLoading());
  ASSERT_TRUE(Navigator::getInstance().currentNavParam);
  EXPECT_EQ(Navigator::getInstance().currentNavParam->type, EventType::COMPLETE);
}

}  // namespace
}  // namespace shell
