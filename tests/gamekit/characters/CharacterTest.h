#pragma once

#include <memory>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/input/ScriptedInput.h"

// A 1280x720 screen over a main camera of size 5 at the origin (72 pixels a unit), with scripted
// input.
class CharacterTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    input = std::make_unique<platform::testing::ScriptedInput>(engine());
    platform::RenderService::current().setScreenSize(1280, 720);
    auto& cam = object("Main Camera");
    cam.setTag(platform::Camera::MAIN_CAMERA_TAG);
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<platform::Camera>();
  }
  void TearDown() override {
    input.reset();
    EngineTest::TearDown();
  }

  static platform::Vec2 pixel(platform::Vec2 world) { return {640 + world.x * 72, 360 + world.y * 72}; }

  // A one-unit box collider at `at`, as an on-screen button or an obstacle.
  platform::BoxCollider2D& button(const std::string& name, platform::Vec2 at) {
    auto& o = object(name);
    o.transform().setPosition(at);
    auto& box = o.addComponent<platform::BoxCollider2D>();
    box.setSize({1, 1});
    return box;
  }

  std::unique_ptr<platform::testing::ScriptedInput> input;
};
