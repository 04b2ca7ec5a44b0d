/*
 * Checks the screen and cursor services, first on the headless fixture and then on a backend with
 * a window. Headless, the services keep the values themselves and the cameras take their pixel
 * area from the same screen size. With a WindowBackend the same calls are passed on, and its
 * record shows what reached the window and in which order. Refused values must leave the previous
 * setting untouched.
 */
#include <gtest/gtest.h>

#include "WindowBackend.h"
#include "platform/app/Application.h"
#include "platform/app/Cursor.h"
#include "platform/app/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/app/AppFakes.h"

using namespace platform;
using namespace platform::app;

namespace {
using ScreenTest = platform::testing::EngineTest;
}

TEST_F(ScreenTest, HeadlessScreenIsSettableAndSharedWithTheCameras) {
  auto& screen = Screen::current();
  EXPECT_EQ(screen.currentResolution(), (Resolution{1280, 720, Screen::HEADLESS_REFRESH_RATE}));
  EXPECT_FALSE(screen.fullScreen());

  screen.setResolution(1024, 768, true);
  EXPECT_EQ(screen.width(), 1024);
  EXPECT_EQ(screen.height(), 768);
  EXPECT_TRUE(screen.fullScreen());
  auto& camera = object("Camera").addComponent<Camera>();
  EXPECT_EQ(camera.pixelRect(), (Rect{0, 0, 1024, 768}));

  // The camera made earlier must follow this change too, so its pixel area cannot be a size stored
  // when it was added.
  platform::testing::setScreenSize(800, 600);
  EXPECT_EQ(screen.currentResolution().width, 800);
  EXPECT_EQ(camera.pixelRect(), (Rect{0, 0, 800, 600}));

  EXPECT_THROW(screen.setResolution(0, 600, false), std::invalid_argument);
  EXPECT_THROW(screen.setResolution(800, -1, false), std::invalid_argument);
  EXPECT_EQ(screen.width(), 800);
}

TEST_F(ScreenTest, SleepTimeOut) {
  auto& screen = Screen::current();
  EXPECT_EQ(screen.sleepTimeout(), Screen::SYSTEM_SETTING);
  screen.setSleepTimeout(Screen::NEVER_SLEEP);
  EXPECT_EQ(screen.sleepTimeout(), Screen::NEVER_SLEEP);
  screen.setSleepTimeout(120);
  EXPECT_EQ(screen.sleepTimeout(), 120);
  EXPECT_THROW(screen.setSleepTimeout(0), std::invalid_argument);
  // Negative numbers are not accepted in general: apart from the named constants, a timeout has to
  // be positive.
  EXPECT_THROW(screen.setSleepTimeout(-3), std::invalid_argument);
  EXPECT_EQ(screen.sleepTimeout(), 120);
}

TEST_F(ScreenTest, CursorIsDefaultOrAnImageWithAHotSpot) {
  auto& cursor = Cursor::current();
  EXPECT_TRUE(cursor.isDefault());
  auto hand = Texture::create(32, 32);
  cursor.set(hand, {4, 2}, CursorMode::FORCE_SOFTWARE);
  EXPECT_FALSE(cursor.isDefault());
  EXPECT_EQ(cursor.image(), hand);
  EXPECT_EQ(cursor.hotSpot(), (Vec2{4, 2}));
  EXPECT_EQ(cursor.mode(), CursorMode::FORCE_SOFTWARE);
  // The hot spot must lie on a pixel of the image: for a width of 32 the last valid x is 31.
  EXPECT_THROW(cursor.set(hand, {32, 0}), std::invalid_argument);
  EXPECT_THROW(cursor.set(hand, {-1, 3}), std::invalid_argument);
  EXPECT_EQ(cursor.hotSpot(), (Vec2{4, 2}));
  cursor.setDefault();
  EXPECT_TRUE(cursor.isDefault());
  EXPECT_EQ(cursor.hotSpot(), Vec2{});
  EXPECT_EQ(cursor.mode(), CursorMode::AUTO);
}

TEST(ScreenWindowed, ServicesHandTheirRequestsToTheWindow) {
  auto owned = std::make_unique<apptest::WindowBackend>();
  // Taken before the move, because the engine owns the backend afterwards. The reference is good
  // for as long as the engine lives.
  auto& window = *owned;
  Engine engine(std::move(owned));
  Screen::current().setResolution(1920, 1080, true);
  EXPECT_TRUE(Screen::current().fullScreen());
  // The call above names no refresh rate; 75 is what the window reports.
  EXPECT_EQ(Screen::current().currentResolution().refreshRate, 75);
  Screen::current().setSleepTimeout(Screen::NEVER_SLEEP);
  Screen::current().setSleepTimeout(Screen::SYSTEM_SETTING);
  Cursor::current().set(Texture::create(16, 16), {8, 8});
  Cursor::current().setDefault();
  Application::current().setTargetFrameRate(30);
  Application::current().setRunInBackground(true);
  // Comparing the whole list also catches calls that are repeated, missing or out of order.
  EXPECT_EQ(window.calls,
            (std::vector<std::string>{"resolution 1920x1080 full", "keep on", "may sleep", "cursor image 8,8",
                                      "cursor default 0,0", "fps 30", "background on"}));
}
