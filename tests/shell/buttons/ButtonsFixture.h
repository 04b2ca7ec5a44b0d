#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/input/ScriptedInput.h"
#include "platform/testing/storage/StorageTest.h"
#include "tests/chapters/PlayListFixture.h"

namespace buttons_testing {

// Sprite buttons in front of a main camera at the origin, scripted mouse input, and the navigation
// STARTs and the navigator's loads recorded without changing the scene.
class ButtonsTest : public playlist_testing::PlayListFixture {
 protected:
  void SetUp() override {
    PlayListFixture::SetUp();
    platform::testing::TempFolders::install(tempDir() / "folders");
    input = std::make_unique<platform::testing::ScriptedInput>(engine());
    auto& camera = object("Main Camera");
    camera.setTag(platform::Camera::MAIN_CAMERA_TAG);
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<platform::Camera>();
  }
  void TearDown() override {
    input.reset();
    PlayListFixture::TearDown();
  }

  // A unit square with a sprite at `at`; the button's components are added by the test.
  platform::SceneObject& spriteObject(const std::string& name, platform::Vec2 at = {0, 0}) {
    auto& o = object(name);
    o.transform().setPosition({at.x, at.y, 0});
    o.addComponent<platform::SpriteRenderer>().setSprite(platform::PlaceholderSprites::rectangle(100, 100));
    o.addComponent<platform::BoxCollider2D>().setSize({1, 1});
    return o;
  }

  platform::Vec2 screen(platform::Vec2 world) const {
    platform::Vec3 p = platform::Camera::main()->worldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
  }
  void click(platform::Vec2 world) {
    input->click(screen(world));
    step();
  }
  // The mouse is a touch only while its button is held, so hovering is done with it held.
  void press(platform::Vec2 world) {
    input->pressMouse(0, screen(world));
    step();
  }
  void dragTo(platform::Vec2 world) {
    input->moveMouse(screen(world));
    step();
  }
  void release() {
    input->releaseMouse();
    step();
  }
  void pressKey(platform::KeyCode key) {
    input->pressKey(key);
    step();
    input->releaseKey(key);
    step();
  }

  std::unique_ptr<platform::testing::ScriptedInput> input;
};

}  // namespace buttons_testing
