// The debug jump list opening a game with the mouse, through a real window's event pump.
#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "scenes/DebugScenesContent.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using DebugScenesWindow = WindowSceneTest;

TEST_F(DebugScenesWindow, ClickingAButtonOpensItsSceneAtOnce) {
  open(scenes::DebugScenesContent::SCENE);
  ASSERT_EQ(platform::SceneManager::get().activeSceneName(), scenes::DebugScenesContent::SCENE);
  auto* button = platform::SceneObject::find("zavad4game1");
  ASSERT_TRUE(button);
  // An overlay canvas lays its elements out in screen pixels.
  auto c = button->getComponent<platform::RectTransform>()->worldCorners();
  pushClick(pixel((c[0] + c[2]) * 0.5f));
  engine->step();
  EXPECT_EQ(platform::SceneManager::get().activeSceneName(), "zavad4game1");
}

}  // namespace
