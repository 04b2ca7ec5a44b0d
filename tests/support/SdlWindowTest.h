#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Statics.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

// An engine on a real SDL window on the offscreen driver. Input is pushed into SDL's event pump as
// a mouse or a keyboard would send it, in window pixels with y down.
class SdlWindowTest : public ::testing::Test {
 protected:
  SdlWindowTest(int width, int height) : width_(width), height_(height) {}

  void SetUp() override {
    platform::Statics::resetAll();
    platform::Console::setEchoToStderr(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::sdl::SdlOptions options;
    options.width = width_;
    options.height = height_;
    options.vsync = false;
    auto sdl = std::make_unique<platform::sdl::SdlBackend>(options);
    backend = sdl.get();
    engine = std::make_unique<platform::Engine>(std::move(sdl));
  }
  void TearDown() override {
    engine.reset();
    backend = nullptr;
    unsetenv("SDL_VIDEODRIVER");
    platform::Statics::resetAll();
  }

  // For tests that build their own objects rather than load a scene.
  static platform::Camera& addMainCamera() {
    platform::SceneObject& o = platform::SceneObject::create("Main Camera");
    o.setTag(platform::Camera::MAIN_CAMERA_TAG);
    o.transform().setPosition({0, 0, -10});
    return o.addComponent<platform::Camera>();
  }

  // The window pixel of a screen point (y up, as cameras and overlay canvases give them).
  SDL_Point pixel(platform::Vec3 screen) const {
    return {static_cast<int>(screen.x), height_ - 1 - static_cast<int>(screen.y)};
  }
  // The window pixel of a world point, seen through the main camera.
  SDL_Point pixelOf(platform::Vec3 world) const { return pixel(platform::Camera::main()->worldToScreenPoint(world)); }

  static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static void pushButton(bool down, SDL_Point at) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = at.x;
    e.button.y = at.y;
    push(e);
  }
  // `buttons` is SDL's mask of the buttons held during the move.
  static void pushMotion(SDL_Point at, Uint32 buttons = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = at.x;
    e.motion.y = at.y;
    e.motion.state = buttons;
    push(e);
  }
  // Left button down and up at one pixel, both in the next frame.
  static void pushClick(SDL_Point at) {
    pushButton(true, at);
    pushButton(false, at);
  }
  static void pushKey(SDL_Keycode sym, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    push(e);
  }

  // Left button down and up over a world point, seen through the main camera; then one frame.
  void clickAt(platform::Vec3 world) {
    pushClick(pixelOf(world));
    engine->step();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->step();
  }

  int width() const { return width_; }
  int height() const { return height_; }

  platform::sdl::SdlBackend* backend = nullptr;
  std::unique_ptr<platform::Engine> engine;

 private:
  int width_;
  int height_;
};
