/*
 * Checks the shell's plain interface buttons: cursor handling on hover, loading a scene and
 * quitting the application. Sprite buttons react through a MouseEventSystem component, whereas a
 * button on an Image gets none. The tests add the component, step a frame so that it can start,
 * then send scripted mouse or key input. Results are read from the current cursor, the fixture's
 * recorded load and the application's quitting flag.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/Cursor.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "src/events/MouseEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/shell/buttons/InterfaceButton.h"
#include "src/shell/buttons/InterfaceCloseButton.h"
#include "src/shell/buttons/SceneLoaderButton.h"
#include "tests/shell/buttons/ButtonsFixture.h"

namespace {
using InterfaceButtonTest = buttons_testing::ButtonsTest;
}  // namespace

TEST_F(InterfaceButtonTest, LeavingASpriteButtonGivesTheCursorBackToTheSystem) {
  auto& o = spriteObject("Button");
  o.addComponent<shell::InterfaceButton>();
  auto& cursor = platform::app::Cursor::current();
  // A custom cursor is set first, since a cursor that was already the default could not show that
  // leaving resets it.
  cursor.set(std::make_shared<platform::Texture>(8, 8), {2, 2});
  press({0, 0});
  moveTo({0.1f, 0});
  // Moving within the button keeps a custom cursor; only the move to (4, 4), outside the unit
  // square, restores the default.
  EXPECT_FALSE(cursor.isDefault());
  moveTo({4, 4});
  EXPECT_TRUE(cursor.isDefault());
  release();
}

TEST_F(InterfaceButtonTest, AnInterfaceImageGetsNoPointerComponent) {
  auto& o = object("UiButton");
  o.addComponent<platform::Image>();
  auto& button = o.addComponent<shell::InterfaceButton>();
  step();
  EXPECT_EQ(button.mEventSystem.get(), nullptr);
  EXPECT_TRUE(o.getComponents<events::MouseEventSystem>().empty());
}

TEST_F(InterfaceButtonTest, ASceneLoaderLoadsItsSceneOrTheOneNamedLikeItself) {
  struct Case {
    const char* objectName;
    const char* sceneToLoad;
    const char* loaded;
  };
  // An empty or blank sceneToLoad falls back to the object's name, so "Other" is loaded; a real
  // name wins, so the object "Button" loads "Target".
  for (const Case& c :
       {Case{"Other", "", "Other"}, Case{"Other", "  \t", "Other"}, Case{"Button", "Target", "Target"}}) {
    SCOPED_TRACE(std::string("'") + c.sceneToLoad + "'");
    TearDown();
    SetUp();
    auto& button = spriteObject(c.objectName).addComponent<shell::SceneLoaderButton>();
    // Set before the first step, so the value is in place when the button starts.
    button.sceneToLoad = c.sceneToLoad;
    step();
    // One pointer component carries both the base's cursor handling and the loader's click.
    EXPECT_EQ(button.sceneObject().getComponents<events::MouseEventSystem>().size(), 1u);
    EXPECT_EQ(button.mEventSystem->MouseEvent.subscriberCount(), 2u);
    click({0, 0});
    EXPECT_EQ(loadLevel(), c.loaded);
  }
}

TEST_F(InterfaceButtonTest, TheCloseButtonQuitsOnClickAndOnEscape) {
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Escape" : "click");
    // The quitting flag set by the click pass must not survive into the Escape pass, so the
    // fixture is rebuilt and the flag checked before input.
    TearDown();
    SetUp();
    spriteObject("Close").addComponent<shell::InterfaceCloseButton>();
    step();
    EXPECT_FALSE(platform::app::Application::current().isQuitting());
    if (byKey)
      pressKey(platform::KeyCode::ESCAPE);
    else
      click({0, 0});
    EXPECT_TRUE(platform::app::Application::current().isQuitting());
  }
}

TEST_F(InterfaceButtonTest, AClickBesideTheCloseButtonDoesNotQuit) {
  spriteObject("Close").addComponent<shell::InterfaceCloseButton>();
  step();
  // The button covers half a unit on each side of the origin, so (3, 3) lies well outside it.
  click({3, 3});
  EXPECT_FALSE(platform::app::Application::current().isQuitting());
}
