#pragma once

#include <string>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/storage/StorageTest.h"
#include "platform/testing/storage/TempFolders.h"
#include "tests/chapters/PlayListFixture.h"
#include "tests/support/ScriptedMouseTest.h"

namespace buttons_testing {

// Sprite buttons under scripted mouse input, and the navigation STARTs and the navigator's loads
// recorded without changing the scene. The mouse is a touch only while its button is held, so
// hovering is done with it held.
class ButtonsTest : public ScriptedMouseTest<playlist_testing::PlayListFixture> {
 protected:
  void SetUp() override {
    ScriptedMouseTest::SetUp();
    platform::testing::TempFolders::install(tempDir() / "folders");
  }

  // A unit square with a sprite at `at`; the button's components are added by the test.
  platform::SceneObject& spriteObject(const std::string& name, platform::Vec2 at = {0, 0}) {
    auto& o = object(name);
    o.transform().setPosition({at.x, at.y, 0});
    o.addComponent<platform::SpriteRenderer>().setSprite(platform::PlaceholderSprites::rectangle(100, 100));
    o.addComponent<platform::BoxCollider2D>().setSize({1, 1});
    return o;
  }

  void pressKey(platform::KeyCode key) {
    input->pressKey(key);
    step();
    input->releaseKey(key);
    step();
  }
};

}  // namespace buttons_testing
