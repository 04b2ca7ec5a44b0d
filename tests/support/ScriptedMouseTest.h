#pragma once

#include <memory>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/testing/input/ScriptedInput.h"

// Scripted mouse input, given in world units through a main camera at the origin, on top of a
// headless engine fixture (`Base` derives from platform::testing::EngineTest). Each gesture below
// is one frame.
template <class Base>
class ScriptedMouseTest : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    input = std::make_unique<platform::testing::ScriptedInput>(this->engine());
    mainCamera();
  }
  void TearDown() override {
    input.reset();
    Base::TearDown();
  }

  platform::Camera& mainCamera() {
    platform::SceneObject& o = this->object("Main Camera");
    o.setTag(platform::Camera::MAIN_CAMERA_TAG);
    o.transform().setPosition({0, 0, -10});
    return o.addComponent<platform::Camera>();
  }

  static platform::Vec2 screen(platform::Vec2 world) {
    platform::Vec3 p = platform::Camera::main()->worldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
  }

  void click(platform::Vec2 world) {
    input->click(screen(world));
    this->step();
  }
  void press(platform::Vec2 world) {
    input->pressMouse(0, screen(world));
    this->step();
  }
  void moveTo(platform::Vec2 world) {
    input->moveMouse(screen(world));
    this->step();
  }
  void release() {
    input->releaseMouse();
    this->step();
  }
  void release(platform::Vec2 world) {
    input->moveMouse(screen(world));
    release();
  }

  std::unique_ptr<platform::testing::ScriptedInput> input;
};
