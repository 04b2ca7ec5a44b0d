// The debug jump list opening a game with the mouse, through a real window's event pump.
#include <SDL2/SDL.h>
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
  const int x = static_cast<int>((c[0].x + c[2].x) / 2);
  const int y = HEIGHT - 1 - static_cast<int>((c[0].y + c[2].y) / 2);
  for (bool down : {true, false}) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  engine->step();
  EXPECT_EQ(platform::SceneManager::get().activeSceneName(), "zavad4game1");
}

}  // namespace
