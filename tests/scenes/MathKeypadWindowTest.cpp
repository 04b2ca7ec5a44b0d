// The keypad typing into the typer with the mouse, through a real window's event pump.
#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "scenes/MathKeypadContent.h"
#include "scenes/SceneKit.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using MathKeypadWindow = WindowSceneTest;

// Types into two places: 8 and 3 read as 83, and one delete leaves 8 with place 1 next to be
// filled.
TEST_F(MathKeypadWindow, DigitsAndDeleteClickedWithTheMouse) {
  MathUtil::MathNumberTyper* typer = nullptr;
  // The builder hands the typer out through the captured reference. That local variable has to be
  // alive when open() runs the builder, and the pointer is checked before the first click because
  // it stays null if the builder never ran.
  platform::SceneManager::registerScene("Keypad", [&typer] {
    scenes::kit::mainCamera({0.80f, 0.92f, 0.98f, 1});
    scenes::MathKeypadContent::Keypad keypad;
    keypad.labels = scenes::MathKeypadContent::digitLabels();
    keypad.specials = {MathUtil::MathKeyType::DELETE};
    keypad.topLeft = {-3, 1, 0};
    auto& keyboard = scenes::MathKeypadContent::buildKeypad(nullptr, keypad);
    typer = &scenes::MathKeypadContent::buildTyper(nullptr, 2, {-1, 3, 0}, &keyboard);
  });
  open("Keypad");
  ASSERT_TRUE(typer);

  click("Key8");
  click("Key3");
  EXPECT_EQ(typer->Value(), 83);
  click("KeyDelete");
  EXPECT_EQ(typer->Value(), 8);
  EXPECT_EQ(typer->currentTypingIndex, 1);
}

}  // namespace
