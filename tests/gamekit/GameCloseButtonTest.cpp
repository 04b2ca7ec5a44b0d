/*
 * Checks that a click on the close button or the Escape key asks the navigator for the Interface
 * scene, and does so once. Three of the tests call holdLoads() first, so a load stays pending and
 * can be queried while the button still exists; finishLoad() then leaves the navigator idle
 * without changing the scene. The button's canExit acts as a latch: it turns false when an exit
 * starts and stays true when a press is ignored.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameSceneTest.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/testing/input/ScriptedInput.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/GameCloseButton.h"

using events::MouseEventSystem;
using events::MouseEventType;
using Scripts::Interface::GameCloseButton;

namespace {

class GameCloseButtonTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    input = std::make_unique<platform::testing::ScriptedInput>(engine());
    enter("zavad4game5");
  }
  void TearDown() override {
    // The input was built on the engine, so it goes before the base class tears down.
    input.reset();
    GameSceneTest::TearDown();
  }

  // A started close button with a collider, at the origin.
  GameCloseButton& button() {
    platform::SceneObject& o = object("Close");
    o.addComponent<platform::BoxCollider2D>().setSize({1, 1});
    GameCloseButton& b = o.addComponent<GameCloseButton>();
    step();
    return b;
  }
  static MouseEventSystem& pointer(GameCloseButton& b) { return *b.sceneObject().getComponent<MouseEventSystem>(); }
  // Press and release take a frame each, so a second call is a new key press and not a key still
  // held.
  void pressEscape() {
    input->pressKey(platform::KeyCode::ESCAPE);
    step();
    input->releaseKey(platform::KeyCode::ESCAPE);
    step();
  }

  std::unique_ptr<platform::testing::ScriptedInput> input;
};

TEST_F(GameCloseButtonTest, OnlyAClickStartsTheExit) {
  holdLoads();
  GameCloseButton& b = button();
  // button() adds no pointer component, so the one found here was supplied by the close button.
  ASSERT_EQ(b.sceneObject().getComponents<MouseEventSystem>().size(), 1u);
  for (MouseEventType type :
       {MouseEventType::DOUBLE_CLICK, MouseEventType::OVER, MouseEventType::ENTER, MouseEventType::DOWN,
        MouseEventType::PRESSED, MouseEventType::UP, MouseEventType::EXIT}) {
    pointer(b).dispatchMouse(type);
    EXPECT_FALSE(navigator().isLoading()) << static_cast<int>(type);
    EXPECT_TRUE(b.canExit);
  }
  pointer(b).dispatchMouse(MouseEventType::CLICK);
  EXPECT_EQ(navigator().sceneToLoad(), "Interface");
  EXPECT_FALSE(b.canExit);

  // Once only, even after that load is over.
  finishLoad();
  pointer(b).dispatchMouse(MouseEventType::CLICK);
  pressEscape();
  EXPECT_FALSE(navigator().isLoading());
}

TEST_F(GameCloseButtonTest, EscapeStartsTheExitOnce) {
  holdLoads();
  GameCloseButton& b = button();
  pressEscape();
  EXPECT_EQ(navigator().sceneToLoad(), "Interface");
  EXPECT_FALSE(b.canExit);
  finishLoad();
  pressEscape();
  EXPECT_FALSE(navigator().isLoading());
}

TEST_F(GameCloseButtonTest, APressDuringAPendingLoadIsIgnoredAndALaterOneWorks) {
  holdLoads();
  GameCloseButton& b = button();
  navigator().LoadLevel("Menu");
  pointer(b).dispatchMouse(MouseEventType::CLICK);
  pressEscape();
  EXPECT_EQ(navigator().sceneToLoad(), "Menu");
  // Had the ignored presses cleared this, the click after finishLoad() would do nothing.
  EXPECT_TRUE(b.canExit);
  EXPECT_TRUE(messages(platform::LogType::WARNING).empty());  // not even tried

  finishLoad();
  pointer(b).dispatchMouse(MouseEventType::CLICK);
  EXPECT_EQ(navigator().sceneToLoad(), "Interface");
  EXPECT_FALSE(b.canExit);
}

TEST_F(GameCloseButtonTest, ARealClickOnTheButtonReturnsToTheMainMenu) {
  platform::SceneObject& cam = object("Main Camera");
  cam.setTag(platform::Camera::MAIN_CAMERA_TAG);
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<platform::Camera>();
  // A pointer component already there is the one used.
  platform::SceneObject& o = object("Close");
  o.addComponent<platform::BoxCollider2D>().setSize({1, 1});
  o.addComponent<MouseEventSystem>();
  o.addComponent<GameCloseButton>();
  step();
  EXPECT_EQ(o.getComponents<MouseEventSystem>().size(), 1u);

  platform::Vec3 at = platform::Camera::main()->worldToScreenPoint({0, 0, 0});
  input->click({at.x, at.y});
  // Loads are not held here, so the click replaces the scene at once and `o` goes with it; only
  // the scene name is looked at afterwards.
  step();
  EXPECT_EQ(activeScene(), "Interface");
}

}  // namespace
